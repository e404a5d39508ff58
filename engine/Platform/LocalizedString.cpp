/*
 * Resolves a table and key to text and tells subscribers when that text may have changed. The
 * data, the subscribers and the locale connection live in a shared State. The first subscription
 * hooks the state to the locale event; after that a locale change, a new reference, new arguments
 * or RefreshString sends the newly resolved text.
 */
#include "engine/Platform/LocalizedString.h"

#include <set>

#include "engine/Core/Log.h"
#include "engine/Platform/LocalizationSettings.h"

namespace Engine {
namespace {
// Looks the text up in the selected locale and formats it when there are arguments. With table and
// key both empty it gives empty text without a warning; with just one empty it still looks up.
std::string Resolve(const std::string& table, const std::string& key, const std::vector<FormatArg>& arguments) {
    if (table.empty() && key.empty()) return {};
    std::optional<std::string> text = LocalizationSettings::GetString(table, key);
    if (!text) {
        // Shared by all strings and keyed by locale, table and key, so a gap is logged once for
        // each locale rather than on every refresh.
        static std::set<std::string> reported;
        std::string id = LocalizationSettings::SelectedLocale() + "/" + table + ":" + key;
        if (reported.insert(id).second) Log::Warning("No localized text for " + id);
        return key;
    }
    // Without arguments the text skips the formatter, so braces in it stay as written.
    if (arguments.empty()) return *text;
    return StringFormat::Format(*text, arguments);
}
}  // namespace

LocalizedString::LocalizedString() : _state(std::make_shared<State>()) {}

LocalizedString::LocalizedString(std::string table, std::string key) : LocalizedString() {
    _state->table = std::move(table);
    _state->key = std::move(key);
}

// Delegating to the default constructor gives the copy its own State, so later changes to either
// do not reach the other.
LocalizedString::LocalizedString(const LocalizedString& other) : LocalizedString() {
    _state->table = other._state->table;
    _state->key = other._state->key;
    _state->arguments = other._state->arguments;
}

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this != &other) {
        _state->table = other._state->table;
        _state->key = other._state->key;
        _state->arguments = other._state->arguments;
        // The target keeps its own subscribers, and they hear the text it has taken over.
        RefreshString();
    }
    return *this;
}

LocalizedString::~LocalizedString() = default;

const std::string& LocalizedString::TableReference() const { return _state->table; }
const std::string& LocalizedString::TableEntryReference() const { return _state->key; }

void LocalizedString::SetReference(std::string table, std::string key) {
    _state->table = std::move(table);
    _state->key = std::move(key);
    RefreshString();
}

// True when either part is missing, which is wider than the case in which Resolve returns empty
// text.
bool LocalizedString::IsEmpty() const { return _state->table.empty() || _state->key.empty(); }

const std::vector<FormatArg>& LocalizedString::Arguments() const { return _state->arguments; }

void LocalizedString::SetArguments(std::vector<FormatArg> arguments) {
    _state->arguments = std::move(arguments);
    RefreshString();
}

std::string LocalizedString::GetLocalizedString() const {
    return Resolve(_state->table, _state->key, _state->arguments);
}

std::string LocalizedString::GetLocalizedString(const std::vector<FormatArg>& arguments) const {
    return Resolve(_state->table, _state->key, arguments);
}

void LocalizedString::Listen() {
    // One locale connection serves all subscribers of this string; a second would send each change
    // twice.
    if (_state->locale.IsConnected()) return;
    // A strong pointer would form a cycle: the handler would keep the State alive, and the State
    // holds the connection to that handler.
    std::weak_ptr<State> weak = _state;
    _state->locale = LocalizationSettings::SelectedLocaleChanged().Add([weak](const std::string&) {
        if (auto state = weak.lock()) state->changed.Raise(Resolve(state->table, state->key, state->arguments));
    });
}

Connection LocalizedString::SubscribeStringChanged(std::function<void(const std::string&)> handler) {
    Listen();
    // Called directly before it is added, so the newcomer gets the current text and existing
    // subscribers are not told again.
    handler(GetLocalizedString());
    return _state->changed.Add(std::move(handler));
}

void LocalizedString::RefreshString() {
    // With nobody listening the lookup is skipped, and with it any warning about a missing key.
    if (_state->changed.Count() > 0) _state->changed.Raise(GetLocalizedString());
}
}  // namespace Engine
