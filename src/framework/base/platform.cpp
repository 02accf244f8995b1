// platform.cpp - the recording services used until a front end installs its
// own, the settings file that stands in for the registry, and the console.
#include "framework/base/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "framework/base/exceptions.h"
#include "framework/base/paths.h"
#include "framework/base/text.h"

namespace vyn {

namespace {

using ValueMap = std::map<std::string, std::map<std::string, std::string>>;

// Built on first use as a function-local static; Platform() and setPlatform() fall back to it
// whenever no services are installed.
TRecordingPlatform& defaultPlatform() {
    static TRecordingPlatform platform;
    return platform;
}

// Atomic so that Platform() and setPlatform() can be called from different threads; null means the
// recording default is in use.
std::atomic<IPlatformServices*> currentPlatform{nullptr};

// Registry keys and value names ignore letter case; the first spelling is kept.
template <typename Map>
typename Map::iterator findIgnoringCase(Map& map, const std::string& name) {
    // An exact lookup first costs one tree search; only when it fails are all entries scanned with
    // SameText, so a differently cased name finds the stored spelling.
    auto it = map.find(name);
    if (it != map.end()) return it;
    for (it = map.begin(); it != map.end(); ++it)
        if (SameText(it->first, name)) return it;
    return map.end();
}

std::optional<std::string> readValue(ValueMap& values, const std::string& key, const std::string& name) {
    auto k = findIgnoringCase(values, key);
    if (k == values.end()) return std::nullopt;
    auto v = findIgnoringCase(k->second, name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

// Answers whether anything changed.
bool writeValue(ValueMap& values, const std::string& key, const std::string& name, const std::string& value) {
    auto k = findIgnoringCase(values, key);
    // A new key keeps the spelling given here; later writes with another casing reuse this entry
    // (writing "SOFTWARE\x" after "Software\X" updates "Software\X").
    if (k == values.end()) k = values.emplace(key, std::map<std::string, std::string>{}).first;
    auto v = findIgnoringCase(k->second, name);
    if (v == k->second.end()) {
        k->second.emplace(name, value);
        return true;
    }
    // Reporting "no change" lets TFileRegistryStore::writeString skip rewriting the file when the
    // value is already stored.
    if (v->second == value) return false;
    v->second = value;
    return true;
}

// Answers whether the key was created.
bool createKey(ValueMap& values, const std::string& key) {
    if (findIgnoringCase(values, key) != values.end()) return false;
    values.emplace(key, std::map<std::string, std::string>{});
    return true;
}

// The settings file escapes "\", line breaks, and "=" in names, so that any
// text survives a line-based file.
std::string escape(std::string_view s, bool isName) {
    // Names also escape "=" and "]", so that "a=b" is written as "a\=b" and cannot end the name
    // early or close a section header; values keep them as they are.
    std::string r;
    for (char c : s) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '=': r += isName ? "\\=" : "="; break;
        case ']': r += isName ? "\\]" : "]"; break;
        default: r += c;
        }
    }
    return r;
}

std::string unescape(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash as the very last character has nothing to escape and is kept literally.
        if (s[i] != '\\' || i + 1 == s.size()) {
            r += s[i];
            continue;
        }
        const char c = s[++i];
        // Only "n" and "r" turn into control characters; any other escaped character stands for
        // itself, which undoes "\\", "\=" and "\]".
        r += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return r;
}

// Position of the first "=" that is not escaped.
std::size_t findSeparator(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Skipping the character after a backslash passes over escaped "=": in "a\=b=c" the
        // separator found is at position 4.
        if (line[i] == '\\') ++i;
        else if (line[i] == '=') return i;
    }
    return std::string_view::npos;
}

std::string homeFolder() {
    // HOME wins when set and non-empty, then the password database entry, and "." as the last
    // resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

} // namespace

IPlatformServices& Platform() {
    IPlatformServices* p = currentPlatform.load();
    return p ? *p : defaultPlatform();
}

IPlatformServices* setPlatform(IPlatformServices* services) {
    IPlatformServices* previous = currentPlatform.exchange(services);
    // Answers the default instance when nothing was installed, so handing the answer back to
    // setPlatform restores the previous state; passing null also returns to the default.
    return previous ? previous : &defaultPlatform();
}

// --- TRecordingPlatform ---------------------------------------------------------

int TRecordingPlatform::messageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                                   int buttons) {
    messages.push_back(Message{text, caption, type, buttons});
    // Every box gets the same nextAnswer, whatever buttons it offers.
    return nextAnswer;
}

std::string TRecordingPlatform::chooseFile(bool, const std::string&, const std::string&,
                                          const std::string& initialFile) {
    fileDialogStarts.push_back(initialFile);
    // Once the queued answers run out, the dialog behaves as if cancelled.
    if (fileAnswers.empty()) return {};
    std::string answer = std::move(fileAnswers.front());
    fileAnswers.erase(fileAnswers.begin());
    return answer;
}

std::optional<std::string> TRecordingPlatform::readString(const std::string& key, const std::string& name) {
    return readValue(values, key, name);
}

void TRecordingPlatform::writeString(const std::string& key, const std::string& name, const std::string& value) {
    writeValue(values, key, name, value);
}

bool TRecordingPlatform::openKey(const std::string& key, bool canCreate) {
    // The key is created only when asked; the answer is whether it exists afterwards.
    if (canCreate) createKey(values, key);
    return findIgnoringCase(values, key) != values.end();
}

// --- TFileRegistryStore ---------------------------------------------------------

TFileRegistryStore::TFileRegistryStore(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TFileRegistryStore::defaultFileName() {
    // XDG asks to ignore a relative XDG_CONFIG_HOME.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // For example, with XDG_CONFIG_HOME unset and HOME "/h" the file is
    // "/h/.config/vyn/registry.ini".
    const std::string base = (config && config[0] == '/') ? std::string(config) : homeFolder() + "/.config";
    return IncludeTrailingPathDelimiter(base) + "vyn/registry.ini";
}

void TFileRegistryStore::load() {
    // The file is read once per store; later calls work only on values_. If readFileBytes raises,
    // loaded_ stays false and the next call tries again.
    if (loaded_) return;
    values_.clear();
    if (FileExists(fileName_)) {
        const std::string text = readFileBytes(fileName_);
        std::map<std::string, std::string>* section = nullptr;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + start, end - start);
            start = end + 1;
            // Stripping a trailing CR lets files with CRLF line ends load the same way.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            // A section header reopens an existing key regardless of case, so two headers
            // differing only in case merge into one key.
            if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
                const std::string key = unescape(line.substr(1, line.size() - 2));
                createKey(values_, key);
                // Lines before the first header have no section and are ignored; a repeated name
                // in a section keeps the last value, matched by exact spelling.
                section = &findIgnoringCase(values_, key)->second;
            } else if (const std::size_t eq = findSeparator(line); section && eq != std::string_view::npos) {
                (*section)[unescape(line.substr(0, eq))] = unescape(line.substr(eq + 1));
            }
        }
    }
    loaded_ = true;
}

void TFileRegistryStore::save() {
    std::string text;
    for (const auto& [key, names] : values_) {
        text += "[" + escape(key, true) + "]\n";
        for (const auto& [name, value] : names) text += escape(name, true) + "=" + escape(value, false) + "\n";
        text += "\n";
    }
    // The folder is created first because the temporary file is written next to the target.
    ForceDirectories(ExtractFilePath(fileName_));
    // Every key is written, even one with no values, so keys made by openKey survive a reload.
    writeFileAtomically(fileName_, text);
}

std::optional<std::string> TFileRegistryStore::readString(const std::string& key, const std::string& name) {
    load();
    return readValue(values_, key, name);
}

void TFileRegistryStore::writeString(const std::string& key, const std::string& name, const std::string& value) {
    load();
    // The whole file is rewritten on every change that writeValue reports.
    if (writeValue(values_, key, name, value)) save();
}

bool TFileRegistryStore::openKey(const std::string& key, bool canCreate) {
    load();
    // Saves only when the key was newly created; opening an existing key touches no file.
    if (canCreate && createKey(values_, key)) save();
    return findIgnoringCase(values_, key) != values_.end();
}

// --- TConsolePlatform -----------------------------------------------------------

int TConsolePlatform::messageBox(const std::string& text, const std::string& caption, TMsgDlgType, int buttons) {
    std::cerr << (caption.empty() ? text : caption + ": " + text) << std::endl;
    // Nobody can answer on the command line: agree where agreeing is offered,
    // otherwise take the way out.
    if (buttons & mbYes) return mrYes;
    // Precedence: Yes, then OK (or no buttons at all), Cancel, Abort, No. For example mbYes|mbNo
    // answers mrYes, mbOK|mbCancel answers mrOk, mbNo|mbCancel answers mrCancel, and
    // mbRetry|mbIgnore falls through to mrOk.
    if (buttons & mbOK || buttons == 0) return mrOk;
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbAbort) return mrAbort;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}

} // namespace vyn
