#pragma once

#include <stdexcept>
#include <string>

/// A problem that keeps the game from starting. The player reads the sentence, in the game's language, and below it the
/// detail, which standard error gets as well.
class StartupError : public std::runtime_error {
public:
    StartupError(std::string sentence, const std::string& detail)
        : std::runtime_error(detail), sentence(std::move(sentence)) {}

    const std::string& Sentence() const { return sentence; }

    /// Runs one step of the start, and turns any other problem in it into one that the player reads as `sentence`.
    template <class Step>
    static decltype(auto) During(const char* sentence, Step&& step) {
        try {
            return step();
        } catch (const StartupError&) {
            throw;
        } catch (const std::exception& problem) {
            throw StartupError(sentence, problem.what());
        }
    }

private:
    std::string sentence;
};
