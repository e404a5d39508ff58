#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Platform/StringFormat.h"

namespace Engine {

// A text by table and key, resolved in the current locale, optionally a format filled with arguments.
// Subscribers hear the text at once and again on each locale change or refresh. A copy takes the table,
// key and arguments but not the subscribers.
class LocalizedString {
public:
    LocalizedString();
    LocalizedString(std::string table, std::string key);
    LocalizedString(const LocalizedString& other);
    LocalizedString& operator=(const LocalizedString& other);
    LocalizedString(LocalizedString&&) noexcept = default;
    LocalizedString& operator=(LocalizedString&&) noexcept = default;
    ~LocalizedString();

    const std::string& TableReference() const;
    const std::string& TableEntryReference() const;
    void SetReference(std::string table, std::string key);
    bool IsEmpty() const;

    const std::vector<FormatArg>& Arguments() const;
    // New arguments; subscribers hear the new text.
    void SetArguments(std::vector<FormatArg> arguments);

    // The text now. A missing key shows the key (logged once per key); with arguments the text is
    // used as a composite format.
    std::string GetLocalizedString() const;
    std::string GetLocalizedString(const std::vector<FormatArg>& arguments) const;

    // Called at once with the text, then on every change, until the connection ends.
    Connection SubscribeStringChanged(std::function<void(const std::string&)> handler);
    // Tells the subscribers the current text again.
    void RefreshString();

    template <class V>
    void Reflect(V& v) {
        v("TableReference", _state->table);
        v("TableEntryReference", _state->key);
    }

private:
    struct State {
        std::string table;
        std::string key;
        std::vector<FormatArg> arguments;
        Event<const std::string&> changed;
        Connection locale;
    };
    void Listen();

    std::shared_ptr<State> _state;
};
}  // namespace Engine
