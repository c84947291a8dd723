/*
 * Holds an INI text as a list of lines and reads and edits keys in place, leaving comments, blank
 * lines and every untouched line as they were. The constructor splits on newlines and drops a
 * trailing carriage return. Text joins the lines back with "\n" after each one. Find gives the
 * lines between a section's header and the next header, and FindKey searches those lines for a
 * key; Value, Set and Remove all build on these two. Section and key names match after trimming
 * blanks and without regard to ASCII case.
 */
#include "platform/detail/IniDocument.h"

#include <algorithm>
#include <cctype>

namespace tesk::platform::detail {

namespace {

std::string Trim(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward scan stops at `first`, so an all-blank string gives first == last and an empty
    // result.
    auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), blank).base();
    return std::string(first, last);
}

bool SameName(const std::string& a, const std::string& b) {
    // Sizes are compared first because this std::equal reads `b` for as many characters as `a`
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The name of a "[name]" line.
std::optional<std::string> HeaderName(const std::string& line) {
    const std::string trimmed = Trim(line);
    // Text after the first ']' is ignored, so "[ Main ] ; note" gives "Main".
    const std::size_t close = trimmed.find(']');
    if (trimmed.empty() || trimmed.front() != '[' || close == std::string::npos) return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

std::optional<std::string> KeyOf(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return Trim(line.substr(0, equals));
}

std::string Unquoted(const std::string& value) {
    // Only a matching pair of quotes is stripped: "\"x\"" gives x, while "\"x'" stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniDocument::IniDocument(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        // A text ending in "\n" adds no empty last line, so Text gives it back unchanged; a text
        // without a final newline gains one.
        start = end + 1;
    }
}

std::string IniDocument::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

std::optional<IniDocument::Span> IniDocument::Find(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = HeaderName(lines_[i]);
        // The first matching header wins; a later section of the same name is never seen.
        if (!name || !SameName(*name, Trim(section))) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !HeaderName(lines_[end])) ++end;
        // The span starts after the header and ends before the next header, or at the end of the
        // document.
        return Span{i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Span& span, const std::string& key) const {
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const auto name = KeyOf(lines_[i]);
        // The first matching key line in the span wins, and lines without '=' never match.
        if (name && SameName(*name, Trim(key))) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
    const auto span = Find(section);
    if (!span) return std::nullopt;
    const auto line = FindKey(*span, key);
    if (!line) return std::nullopt;
    const std::string& text = lines_[*line];
    // The value is everything after the first '=', trimmed and then unquoted, so "k = 'a=b' "
    // gives a=b.
    return Unquoted(Trim(text.substr(text.find('=') + 1)));
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    // The key is trimmed, but the value is written exactly as given, with no quoting.
    const std::string line = Trim(key) + "=" + value;
    const auto span = Find(section);
    if (!span) {
        // A missing section is appended at the end of the document, together with its key.
        lines_.push_back("[" + Trim(section) + "]");
        lines_.push_back(line);
        return;
    }
    if (const auto found = FindKey(*span, key)) {
        // Replacing rewrites the whole line, which drops the old spacing around '=' and any
        // quotes.
        lines_[*found] = line;
        return;
    }
    std::size_t at = span->end;
    while (at > span->begin && Trim(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), line);
}

bool IniDocument::Remove(const std::string& section, const std::string& key) {
    const auto span = Find(section);
    if (!span) return false;
    const auto found = FindKey(*span, key);
    if (!found) return false;
    // Only the first matching line is erased; a later duplicate in the section stays, and Value
    // then finds it.
    lines_.erase(lines_.begin() + std::ptrdiff_t(*found));
    return true;
}

} // namespace tesk::platform::detail
