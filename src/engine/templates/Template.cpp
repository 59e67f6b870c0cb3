/*
 * Turns XML templates into trees of objects that stay outside the scene until they are complete.
 * Building runs in a fixed order: the tree is made first while field attributes are only recorded,
 * then the fields are assigned, then images without a size take that of their sprite, and last the
 * elements nested in behaviours are read. A template used inside another is built by the same
 * Builder into the object that uses it, so the records and the set of sized objects span the files
 * of one build. Instantiate adopts the finished tree; CheckTemplate drops it.
 */
#include "engine/templates/Template.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "engine/templates/ObjectAttributes.h"
#include "engine/templates/Registry.h"
#include "engine/templates/Styles.h"
#include "engine/widgets/Image.h"

namespace Engine {
namespace {

constexpr int MaxNesting = 32;

/// What an element is read against: the parameters in force, and the root object of its file.
struct Scope {
    TemplateArguments values;
    Ref<Object> root;
    int nesting = 0;
};

// Scans from left to right and does not scan inserted values again, so a value that contains a
// dollar sign stays as it is. With w = 5, "$w px ${w}0 $$" becomes "5 px 50 $"; the braces are
// what separates the name from the 0.
std::string Substitute(std::string_view text, const TemplateArguments& values) {
    static constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::string result;
    for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const size_t brace = text.starts_with('{') ? 1 : 0;
        // When the name runs to the end of the text, find_first_not_of returns npos and substr
        // cuts the huge count down to what is left.
        const std::string_view name = text.substr(brace, text.find_first_not_of(NameLetters, brace) - brace);
        const auto value = values.find(name);
        if (value == values.end()) {
            ThrowBadValue(name, "a parameter");
        }
        result += value->second;
        text.remove_prefix(std::min(name.size() + 2 * brace, text.size()));
    }
    return result += text;
}

/// The element with its parameters filled in; with its children only if `deep`.
TemplateNode Substitute(const TemplateNode& source, const Scope& scope, bool deep) {
    // The copy keeps the place of its source, so a fault found long after still names the right
    // line.
    TemplateNode element{.tag = source.tag, .place = source.place};
    source.Blame([&] {
        for (const auto& [name, text] : source.attributes) {
            element.attributes.emplace_back(name, Substitute(text, scope.values));
        }
    });
    // A shallow copy is enough where the children are later built from the source, because they
    // are then filled in with the parameters in force at that moment, such as the changing
    // variable of a Repeat.
    for (size_t i = 0; deep && i < source.children.size(); ++i) {
        element.children.push_back(Substitute(source.children[i], scope, true));
    }
    return element;
}

/// Removes an attribute from the element and returns its value.
std::optional<std::string> Take(TemplateNode& element, std::string_view name) {
    const std::string* found = element.Find(name);
    // The value is copied before the erase, which invalidates the pointer from Find.
    std::optional<std::string> value = found ? std::optional(*found) : std::nullopt;
    std::erase_if(element.attributes, [name](const auto& attribute) { return attribute.first == name; });
    return value;
}

const BehaviourType& TypeNamed(std::string_view name) {
    const BehaviourType* type = BehaviourType::Named(name);
    // A registered type without a `create` cannot be built, so it is refused like an unknown name.
    if (!type || !type->create) {
        ThrowBadValue(name, "the name of a behaviour");
    }
    return *type;
}

/// Builds one template outside the scene: first the whole tree, then the fields, which may refer to any of it.
class Builder {
public:
    // The unique_ptr owns the tree until the end, so an exception in any step destroys what was
    // built so far.
    std::unique_ptr<Object> Build(std::string_view path, const TemplateArguments& arguments) {
        auto root = std::make_unique<Object>("");
        BuildFile(*root, path, arguments, 0);
        // Assignments run in the order they were recorded. Those of a used template come before
        // those of the element that uses it, so the user's value is written last and stays.
        for (const Assignment& assignment : assignments) {
            assignment.element.Blame([&] { Assign(assignment); });
        }
        // Has to follow the assignments, since an image has no sprite from its template before
        // them.
        SizeImages(*root);
        for (const Assignment& inside : elements) {
            inside.element.Blame([&] { inside.behaviour->ReadElement(inside.element, inside.binder); });
        }
        return root;
    }

private:
    /// An element whose attributes are fields: of `behaviour`, or with none of any behaviour of the binder's object.
    struct Assignment {
        TemplateNode element;
        Behaviour* behaviour;
        Binder binder;
    };

    void BuildFile(Object& object, std::string_view path, const TemplateArguments& arguments, int nesting) {
        const TemplateNode& file = TemplateNode::Load(path);
        if (file.tag != "Template" || file.children.size() != 1) {
            file.Fail("expected a <Template> with one root object");
        }
        // Stops a template that leads back to itself before the stack runs out. The outermost file
        // has nesting 0, so a chain of 33 files is accepted and the 34th fails.
        if (nesting > MaxNesting) {
            file.Fail("the template uses itself");
        }
        // The attributes of the root element are the parameters with their defaults, and the
        // arguments then replace them. With w="5" on the <Template> and 8 passed for w, $w reads
        // as 8 in this file. The root is this file's own object, even when that object sits deep
        // inside another template.
        Scope scope{{file.attributes.begin(), file.attributes.end()}, &object, nesting};
        for (const auto& [name, value] : arguments) {
            if (!file.Find(name)) {
                file.Fail(fmt::format("there is no parameter \"{}\"", name));
            }
            scope.values[name] = value;
        }
        file.children.front().Blame([&] { BuildObject(object, file.children.front(), scope); });
    }

    void BuildObject(Object& object, const TemplateNode& source, const Scope& scope) {
        TemplateNode element = Substitute(source, scope, false);
        // When the element uses a template, the nested BuildObject works on this same object and
        // replaces the name with the tag of that template's root.
        object.name = element.tag;
        if (element.tag == "Use") {
            const std::string path = element.Required("template");
            // Taken out so that it is neither passed on as a parameter nor later looked up as a
            // field, which would fail.
            Take(element, "template");
            Use(object, path, element, scope);
        } else if (BehaviourType::Named(element.tag)) {
            // A behaviour goes before a template in Parts with the same name. One that cannot be
            // created throws here and does not fall through to Parts.
            object.Add(TypeNamed(element.tag).create());
        } else if (TemplateExists("Parts/" + element.tag)) {
            Use(object, "Parts/" + element.tag, element, scope);
        } else if (element.tag != "Object") {
            element.Fail(fmt::format("<{}> is neither a behaviour nor a template in Parts", element.tag));
        }
        // Comes after the used template is built, so that this element's attributes override those
        // of the template's root and its children follow the template's.
        Dress(object, nullptr, std::move(element), scope);
        BuildChildren(object, source, scope);
    }

    /// Takes the used template's parameters out of the element.
    void Use(Object& object, std::string_view path, TemplateNode& element, const Scope& scope) {
        TemplateArguments arguments;
        // Only names that the template declares are taken. What remains on the element is applied
        // by Dress to the object itself. A parameter that is not given is left out here, and
        // BuildFile then uses its default.
        for (const auto& [name, fallback] : TemplateNode::Load(path).attributes) {
            if (std::optional<std::string> value = Take(element, name)) {
                arguments[name] = std::move(*value);
            }
        }
        BuildFile(object, path, arguments, scope.nesting + 1);
    }

    void Dress(Object& object, Behaviour* behaviour, TemplateNode element, const Scope& scope) {
        // Styles are merged first, so a size or another object attribute that comes from a style
        // is treated like one written on the element.
        element = Styles::Apply(std::move(element));
        if (!behaviour) {
            ApplyObjectAttributes(object, element);
            if (element.Find("size") || element.Find("inset")) {
                sized.insert(&object);
            }
            // Object attributes have taken effect already. What is left must be fields, or Assign
            // fails on it.
            std::erase_if(element.attributes, [](const auto& attribute) { return IsObjectAttribute(attribute.first); });
        }
        // The binder keeps the root of the file in which the element was written, which may differ
        // from the root of the whole tree.
        assignments.push_back({std::move(element), behaviour, Binder(&object, scope.root)});
    }

    void BuildChildren(Object& object, const TemplateNode& parent, const Scope& scope) {
        // The children come straight from the cached file with their parameters not yet filled in;
        // each branch does that itself with the current scope.
        for (const TemplateNode& child : parent.children) {
            child.Blame([&] {
                if (child.tag == "Behaviour") {
                    AddBehaviour(object, child, scope);
                } else if (child.tag == "Edit") {
                    Edit(object, child, scope);
                } else if (child.tag == "Repeat") {
                    Repeat(object, child, scope);
                } else {
                    BuildObject(*object.Adopt(std::make_unique<Object>("")), child, scope);
                }
            });
        }
    }

    void AddBehaviour(Object& object, const TemplateNode& source, const Scope& scope) {
        // Deep, because the nested elements are read only at the end of Build, when this scope is
        // gone.
        TemplateNode element = Substitute(source, scope, true);
        Behaviour* behaviour = object.Add(TypeNamed(element.Required("type")).create());
        Take(element, "type");
        // The nested elements are moved to their own list, so the recorded assignment carries
        // attributes alone.
        for (TemplateNode& inside : std::exchange(element.children, {})) {
            elements.push_back({std::move(inside), behaviour, Binder(&object, scope.root)});
        }
        Dress(object, behaviour, std::move(element), scope);
    }

    void Edit(Object& parent, const TemplateNode& source, const Scope& scope) {
        TemplateNode element = Substitute(source, scope, false);
        // Resolved while the tree is still growing, so the path can reach what was built before
        // this element but not what follows it.
        Object& object = *Binder(&parent, scope.root).Resolve(Take(element, "path").value_or("."));
        Behaviour* behaviour = nullptr;
        // With a type, the attributes go to that behaviour alone. Without one they may be object
        // attributes or fields of any behaviour on the object.
        if (const auto type = Take(element, "type")) {
            behaviour = TypeNamed(*type).FindOn(object);
            if (!behaviour) {
                element.Fail(fmt::format("{} has no {}", object.name, *type));
            }
        }
        Dress(object, behaviour, std::move(element), scope);
        BuildChildren(object, source, scope);
    }

    // The scope is a copy, so the loop variable ends with this call and may hide a parameter or an
    // outer loop's variable of the same name.
    void Repeat(Object& object, const TemplateNode& source, Scope scope) {
        const TemplateNode element = Substitute(source, scope, false);
        element.AllowOnly({"count", "from", "values", "var", "step"});
        auto values = ReadValue<std::vector<std::string>>(element.ValueOr("values"));
        // Counted values come after the listed ones: count 3 from 2 appends 2, 3 and 4.
        for (int i = 0; i < ReadValue<int>(element.ValueOr("count", "0")); ++i) {
            values.push_back(std::to_string(ReadValue<int>(element.ValueOr("from", "0")) + i));
        }
        Vec2 shift;
        for (const std::string& value : values) {
            scope.values[element.ValueOr("var", "i")] = value;
            // Marks where this round's children begin, so that earlier ones are not moved again.
            // The shift is added to the position a child already has, and therefore a Repeat
            // inside a Repeat can lay out a grid.
            const int firstNew = object.ChildCount();
            BuildChildren(object, source, scope);
            for (int i = firstNew; i < object.ChildCount(); ++i) {
                object.Child(i)->anchoredPosition += shift;
            }
            shift += ReadValue<Vec2>(element.ValueOr("step", "0"));
        }
    }

    static void Assign(const Assignment& assignment) {
        for (const auto& [name, text] : assignment.element.attributes) {
            if (!AssignField(assignment, name, text)) {
                assignment.element.Fail(fmt::format("{} has no field \"{}\"", assignment.binder.self->name, name));
            }
        }
    }

    static bool AssignField(const Assignment& assignment, std::string_view name, std::string_view text) {
        // The first behaviour that knows the field takes it and the rest are not asked. An object
        // without behaviours accepts no field.
        for (const auto& behaviour : assignment.binder.self->OwnedBehaviours()) {
            if (assignment.behaviour && assignment.behaviour != behaviour.get()) {
                continue;
            }
            if (name == "enabled") {
                behaviour->SetEnabled(ReadValue<bool>(text));
                return true;
            }
            Behaviour& target = *behaviour;
            // typeid on the reference gives the type the object really has, not the base class it
            // is held by.
            if (const auto* field = BehaviourType::Of(typeid(target))->FindField(name)) {
                field->read(target, text, assignment.binder);
                return true;
            }
        }
        return false;
    }

    void SizeImages(const Object& root) const {
        for (const Ref<Image>& image : root.GetAllBelow<Image>(true)) {
            Object& object = *image->object;
            if (image->sprite && !sized.contains(&object)) {
                // Each axis is decided alone: the sprite's size counts only where the anchors
                // coincide. For a 200 by 80 sprite with equal x anchors and y anchors at 0 and 1,
                // the result is {200, 0}.
                object.sizeDelta = {object.anchorMin.x == object.anchorMax.x ? image->sprite->size.x : 0,
                                    object.anchorMin.y == object.anchorMax.y ? image->sprite->size.y : 0};
            }
        }
    }

    std::vector<Assignment> assignments;
    std::vector<Assignment> elements;
    // Objects that were given a size or an inset, whether in their own template or by an element
    // that uses or edits it; SizeImages leaves them alone.
    std::set<const Object*> sized;
};

}  // namespace

bool TemplateExists(std::string_view path) {
    return Assets::Find(path, {".xml"}).has_value();
}

Ref<Object> Instantiate(std::string_view path, Ref<Object> parent, const TemplateArguments& arguments) {
    // The build finishes before Adopt is called, so the scene receives a complete tree or none.
    return (parent ? parent : World::Root())->Adopt(Builder().Build(path, arguments));
}

void CheckTemplate(std::string_view path) {
    // With no arguments, parameters take their defaults, so a fault that depends on other values
    // does not show up here.
    Builder().Build(path, {});
}

}  // namespace Engine
