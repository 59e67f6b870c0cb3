/*
 * Checks everything the characters say: the dialogues of the levels with their lines, the
 * tea-party chats, and the locks on the tea-party scenes. CheckTalks runs three parts that do not
 * depend on each other. Within the first, the lines are counted before the dialogues are looked
 * at, because a dialogue without lines is a fault as well. The order of rows carries meaning in
 * all three, as lines count upwards, specific dialogues precede general ones and the first scene
 * must be open.
 */
#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

constexpr uint16_t TeaPartyTalkers = 5;

/// Answers the number of lines of each dialogue.
std::map<uint16_t, uint16_t> CheckDialogueLines(const Tables& tables, Findings& findings) {
    std::map<uint16_t, uint16_t> lineCounts;
    for (const auto& line : tables.dialogueLines) {
        const Subject subject(findings, "DIALOGUE_ITEM_CONFIG", fmt::format("{}.{}", line.DialogueId, line.Index));
        subject.Require(std::ranges::count(tables.dialogues, line.DialogueId, &DIALOGUE_CONFIG::DialogueId) > 0,
                        "DialogueId", "names no dialogue");
        // The map starts each dialogue at 0 and the count rises even after a fault, so lines of
        // different dialogues may be mixed but each must keep its own order. With the indexes 0,
        // 2, 3, both 2 and 3 are reported, as 1 and 2 were due.
        subject.Require(line.Index == lineCounts[line.DialogueId]++, "Index", "must count from 0 without gaps");
        RequireSword(tables, subject, "LeftCard", line.LeftCard);
        RequireSword(tables, subject, "RightCard", line.RightCard);
        subject.RequireText(line.MessageText, "MessageText");
        subject.Require(line.MessageVoice == " ", "MessageVoice", "must be one space, which means no voice");
    }
    return lineCounts;
}

/// A level plays only the first dialogue that fits it, so one that fits everywhere hides all those after it.
void CheckDialogues(const Tables& tables, Findings& findings) {
    // Three zeros in MapPoint stand for any level.
    const std::vector<uint32_t> anywhere = {0, 0, 0};
    const auto lineCounts = CheckDialogueLines(tables, findings);
    RequireDistinct(findings, "DIALOGUE_CONFIG", tables.dialogues, &DIALOGUE_CONFIG::DialogueId, "DialogueId");
    std::set<std::vector<uint32_t>> places;
    for (const auto& dialogue : tables.dialogues) {
        const Subject subject(findings, "DIALOGUE_CONFIG", std::to_string(dialogue.DialogueId));
        subject.RequireText(dialogue.DialogueName, "DialogueName");
        subject.Require(lineCounts.contains(dialogue.DialogueId), "DialogueId", "has no lines");
        for (const uint32_t sword : dialogue.Cards) {
            RequireSword(tables, subject, "Cards", sword);
        }
        if (dialogue.MapPoint == anywhere) {
            // With neither a level nor swords to narrow it, such a dialogue would fit everywhere.
            // Several dialogues for any level are allowed, as their swords can tell them apart.
            subject.Require(!dialogue.Cards.empty(), "Cards", "must name swords in a dialogue for any level");
        } else {
            const auto& point = dialogue.MapPoint;
            // The size is tested first because the three numbers are indexed right after it.
            subject.Require(point.size() == anywhere.size() && IsInStory(point[0], point[1], point[2]), "MapPoint",
                            "must be a story level, or three zeros");
            // Once a dialogue for any level has been seen, each later one for a specific level is
            // reported.
            subject.Require(!places.contains(anywhere), "MapPoint", "must come before the dialogues for any level");
            subject.Require(!places.contains(dialogue.MapPoint), "MapPoint", "already has a dialogue");
        }
        // Comes after the tests, or each level would be found to have a dialogue already: its own.
        places.insert(dialogue.MapPoint);
    }
}

void CheckChats(const Tables& tables, Findings& findings) {
    // An empty table would pass the loop below without a finding, so it is reported here.
    Subject(findings, "CHATTEA_DIALOG_CONFIG").Require(!tables.chatLines.empty(), "GroupID", "has no record");
    std::map<uint16_t, uint16_t> lineCounts;
    for (const auto& line : tables.chatLines) {
        const Subject subject(findings, "CHATTEA_DIALOG_CONFIG", fmt::format("{}.{}", line.GroupID, line.Index));
        subject.Require(line.Index == lineCounts[line.GroupID]++, "Index", "must count from 0 without gaps");
        subject.Require(line.Personal < TeaPartyTalkers, "Personal", "must be 0 to 4");
        subject.RequireText(line.Content, "Content");
    }
}

/// A stage counts as passed once a later one is open.
bool CanBePassed(const std::string& text) {
    try {
        const Stage stage = ContentText::ParseStage(text);
        return IsInStory(stage.map, stage.part, stage.level) && stage < LastStage;
    } catch (const std::exception&) {
        return false;
    }
}

// Only the field that belongs to the scene's LockType is checked; the others may hold anything.
void CheckLock(const Tables& tables, const CHATTEA_SCENE_CONFIG& scene, const Subject& subject) {
    switch (scene.LockType) {
        case CHATTEA_SCENE_CONFIG::Open:
            return;
        case CHATTEA_SCENE_CONFIG::Bought:
            subject.Require(scene.LockType_1_Fu > 0, "LockType_1_Fu", "must be above 0");
            return;
        case CHATTEA_SCENE_CONFIG::PlayerLevel:
            // The number of player-level rows is taken as the top level, so with 60 rows a lock at
            // 60 passes and one at 61 does not.
            subject.Require(scene.LockType_2_Lv <= tables.playerLevels.size(), "LockType_2_Lv",
                            "is above the top level");
            return;
        case CHATTEA_SCENE_CONFIG::SwordObtained:
            RequireSword(tables, subject, "LockType_3_Sword", scene.LockType_3_Sword);
            subject.Require(!Contains(StarterSwords, scene.LockType_3_Sword), "LockType_3_Sword",
                            "must not be a starter, which the book does not count as obtained");
            return;
        case CHATTEA_SCENE_CONFIG::StagePassed:
            subject.Require(CanBePassed(scene.LockType_4_Stage), "LockType_4_Stage",
                            "must be a story level before the last");
            return;
        default:
            subject.Fail("LockType", "must be 0 to 4");
    }
}

void CheckTeaScenes(const Tables& tables, Findings& findings) {
    constexpr std::string_view Table = "CHATTEA_SCENE_CONFIG";
    RequireDistinct(findings, Table, tables.teaScenes, &CHATTEA_SCENE_CONFIG::Index, "Index");
    // An empty table also makes this false, and the short circuit keeps `front()` from being
    // called on it.
    const bool firstIsOpen =
        !tables.teaScenes.empty() && tables.teaScenes.front().LockType == CHATTEA_SCENE_CONFIG::Open;
    Subject(findings, Table).Require(firstIsOpen, "LockType", "must be 0 in the first scene");
    for (const auto& scene : tables.teaScenes) {
        CheckLock(tables, scene, Subject(findings, Table, std::to_string(scene.Index)));
    }
}

}  // namespace

void CheckTalks(const Tables& tables, Findings& findings) {
    CheckDialogues(tables, findings);
    CheckChats(tables, findings);
    CheckTeaScenes(tables, findings);
}

}  // namespace Packer
