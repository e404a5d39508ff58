#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/EditorEvent.h"
#include "engine/Data/Reflector.h"
#include "engine/Platform/StringFormat.h"
#include "engine/Render/Color.h"

namespace Korvath::UI::Dropdown {
class DropdownMenuElement;

// The event of one entry: shared by every copy of its record, so the caller's listeners hear the press
// of the entry made from a copy.
using DropdownClicked = Engine::EditorEvent<DropdownMenuElement*>;

// One entry of a dropdown menu, made by the caller or set in data.
struct DropdownMenuElementData {
    std::string SystemName;
    // A key of the entry's string table when UseLocalization is on, else the caption itself; either may
    // be a format of ViewTextArguments.
    std::string ViewText;
    std::vector<Engine::FormatArg> ViewTextArguments;
    bool UseLocalization = true;
    Engine::Color Color{1, 1, 1, 1};
    std::shared_ptr<DropdownClicked> Clicked = std::make_shared<DropdownClicked>();
    bool Interacteble = true;

    template <class V>
    void Reflect(V& v) {
        v("SystemName", SystemName);
        v("ViewText", ViewText);
        v("ViewTextArguments", ViewTextArguments);
        v("UseLocalization", UseLocalization);
        v("Color", Color);
        v("Clicked", Clicked);
        v("Interacteble", Interacteble);
    }
};
}  // namespace Korvath::UI::Dropdown

namespace Engine {
// Format arguments in data are plain JSON numbers, strings and booleans.
template <>
struct JsonCodec<FormatArg> {
    static void Write(const FormatArg& value, Json& out, DataContext& context);
    static void Read(const Json& in, FormatArg& out, DataContext& context);
};

// An editor event held by a shared record: read into the record's own event, made when it has none.
template <class... Args>
struct JsonCodec<std::shared_ptr<EditorEvent<Args...>>> {
    static void Write(const std::shared_ptr<EditorEvent<Args...>>& value, Json& out, DataContext& context) {
        if (value)
            JsonCodec<EditorEvent<Args...>>::Write(*value, out, context);
        else
            out = Json::array();
    }
    static void Read(const Json& in, std::shared_ptr<EditorEvent<Args...>>& out, DataContext& context) {
        if (in.is_null()) return;
        if (!out) out = std::make_shared<EditorEvent<Args...>>();
        JsonCodec<EditorEvent<Args...>>::Read(in, *out, context);
    }
};
}  // namespace Engine
