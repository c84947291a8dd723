#pragma once

// The text of an INI file, kept line by line so that writing one value leaves
// every other line (comments, order, spacing) as it was. Sections and keys
// are matched without regard to case; blanks around names and values do not
// count, and a value in matching quotes is read without them.

#include <optional>
#include <string>
#include <vector>

namespace tesk::platform::detail {

class IniDocument {
public:
    explicit IniDocument(const std::string& text);
    std::string Text() const;

    std::optional<std::string> Value(const std::string& section, const std::string& key) const;

    // Replaces the key's line, or adds one at the end of its section; a
    // missing section is added at the end.
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // Deletes the key's line; false when there was none.
    bool Remove(const std::string& section, const std::string& key);

private:
    struct Span {
        std::size_t begin; // first line after the section's header
        std::size_t end;   // the next header, or the end
    };
    std::optional<Span> Find(const std::string& section) const;
    std::optional<std::size_t> FindKey(const Span& span, const std::string& key) const;

    std::vector<std::string> lines_;
};

} // namespace tesk::platform::detail
