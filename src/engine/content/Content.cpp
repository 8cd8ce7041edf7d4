/*
 * Copies parsed YAML into a tree of shared nodes and reads typed values out of it, turning a
 * mismatch into an error that names file and line. `Load` hands out a kept tree or parses the text
 * anew; the `Read` overloads then pull values through `Find`, `Items` and `Entries`. Lookups leave
 * a mark on the key they touch, and copies of a node share those marks. `RejectUnreadKeys`
 * therefore makes sense only after all reading is done. Marks are saved as a flat list of flags
 * when a tree is let go, and put back on the next parse.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

/// The file is copied out of the parser's tree, so that lookups are cheap and each key can note that it was read.
struct ContentNode::Data {
    // `Empty` is what a null gives, as after a key with nothing behind it. It passes both as a
    // list without items and as a map without keys, so neither `Find` nor `Items` fails on it.
    enum class Kind { Empty, Scalar, List, Map };

    static std::shared_ptr<const Data> From(const YAML::Node& node, const std::shared_ptr<const std::string>& file,
                                            int fallbackLine, int depth);

    std::shared_ptr<const std::string> file;
    int line = 0;
    Kind kind = Kind::Empty;
    std::string text;
    // In a map `keys[i]` belongs to `values[i]`. In a list `keys` stays empty, and the walks below
    // tell the two apart by that.
    std::vector<ContentNode> keys;
    std::vector<ContentNode> values;
    // Counts on the data of a key, not on that of its value. It is mutable because nodes hold
    // their data as const, yet a lookup has to leave its mark.
    mutable bool asked = false;
};

namespace {

/// Also ends an alias that contains itself.
constexpr int kDeepestNesting = 32;

template <class Number>
Number ReadNumber(const ContentNode& node, std::string_view expected) {
    if (!node.IsScalar()) node.Fail(fmt::format("expected {}", expected));
    const std::string text = node.As<std::string>();
    Number value{};
    // `from_chars` stops at the first character that does not fit, so the whole text counts only
    // if `end` is its end: "1.5" read as an int stops at the point and fails. It also accepts
    // "inf" and "nan" for floating types, which `isfinite` then turns away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(value))) {
        node.Fail(fmt::format("expected {}, found \"{}\"", expected, text));
    }
    return value;
}

std::vector<float> ReadNumbers(const ContentNode& node, int count, int otherCount, std::string_view expected) {
    // Anything but a list counts as 0 numbers, which no caller allows, so it fails with the
    // caller's wording rather than with that of `Items`.
    const int found = node.IsList() ? Count(node.Items()) : 0;
    if (found != count && found != otherCount) node.Fail(fmt::format("expected {}", expected));
    return node.As<std::vector<float>>();
}

}  // namespace

// Recurses over the tree and makes new data at each visit, so an alias used in two places gets two
// copies with marks of their own.
std::shared_ptr<const ContentNode::Data> ContentNode::Data::From(const YAML::Node& node,
                                                                 const std::shared_ptr<const std::string>& file,
                                                                 int fallbackLine, int depth) {
    const auto data = std::make_shared<Data>();
    data->file = file;
    // The parser counts lines from 0, messages from 1. A null takes the line of its key or of the
    // list around it instead.
    data->line = node.IsNull() ? fallbackLine : node.Mark().line + 1;
    // Comes after file and line are set, since `Fail` prints both, and before the recursion that
    // it has to stop.
    if (depth > kDeepestNesting) ContentNode(data).Fail("nested too deeply");

    if (node.IsScalar()) {
        data->kind = Kind::Scalar;
        data->text = node.Scalar();
    } else if (node.IsSequence()) {
        data->kind = Kind::List;
        for (const YAML::Node& item : node)
            data->values.push_back(ContentNode(From(item, file, data->line, depth + 1)));
    } else if (node.IsMap()) {
        data->kind = Kind::Map;
        for (const auto& entry : node) {
            const ContentNode key(From(entry.first, file, data->line, depth + 1));
            // Keys are compared by their text alone, so a quoted and a bare spelling of one word
            // clash. The error points at the later of the two.
            for (const ContentNode& earlier : data->keys) {
                if (earlier._data->text == key._data->text)
                    key.Fail(fmt::format("\"{}\" is given twice", key._data->text));
            }
            data->keys.push_back(key);
            data->values.push_back(ContentNode(From(entry.second, file, key._data->line, depth + 1)));
        }
    }
    return data;
}

ContentNode ContentNode::Parse(std::string_view text, std::string fileName) {
    try {
        // The name is copied, not moved, because the handler below still needs it. A
        // `ContentError` thrown by `From` is no `YAML::Exception` and passes through unchanged.
        return ContentNode(Data::From(YAML::Load(std::string(text)), std::make_shared<std::string>(fileName), 1, 0));
    } catch (const YAML::Exception& failure) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
}

bool ContentNode::IsMap() const {
    return _data->kind == Data::Kind::Map;
}

bool ContentNode::IsList() const {
    return _data->kind == Data::Kind::List;
}

bool ContentNode::IsScalar() const {
    return _data->kind == Data::Kind::Scalar;
}

// Also true for a key with nothing after it. Asking counts as reading: a key that was only tested
// for here is no longer reported by `RejectUnreadKeys`.
bool ContentNode::Has(std::string_view key) const {
    return Find(key).has_value();
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (const std::optional<ContentNode> found = Find(key)) return *found;
    Fail(fmt::format("expected the key \"{}\"", key));
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    if (IsList() || IsScalar()) Fail("expected keys with values");
    for (std::size_t i = 0; i < _data->keys.size(); ++i) {
        const Data& candidate = *_data->keys[i]._data;
        if (candidate.text != key) continue;
        candidate.asked = true;
        return _data->values[i];
    }
    return std::nullopt;
}

std::vector<ContentNode> ContentNode::Items() const {
    if (IsMap() || IsScalar()) Fail("expected a list");
    return _data->values;
}

std::vector<ContentNode> ContentNode::Items(std::string_view key) const {
    const std::optional<ContentNode> list = Find(key);
    return list ? list->Items() : std::vector<ContentNode>();
}

std::vector<std::pair<ContentNode, ContentNode>> ContentNode::Entries() const {
    if (IsList() || IsScalar()) Fail("expected keys with values");
    std::vector<std::pair<ContentNode, ContentNode>> entries;
    for (std::size_t i = 0; i < _data->keys.size(); ++i) {
        // The caller gets to see every key of this map, so all of them count as asked for. Keys
        // further down still have to be read one by one.
        _data->keys[i]._data->asked = true;
        entries.emplace_back(_data->keys[i], _data->values[i]);
    }
    return entries;
}

void ContentNode::RejectUnreadKeys() const {
    for (const ContentNode& key : _data->keys) {
        if (!key._data->asked) key.Fail(fmt::format("unexpected key \"{}\"", key._data->text));
    }
    // Lists have no keys of their own but are walked too, so that maps inside them are checked.
    for (const ContentNode& value : _data->values) value.RejectUnreadKeys();
}

// Flags are in depth-first order, and list items add none. For {a: 1, b: [{c: 2}]} the result
// holds the flags of a, b and c. `MarkAsked` must walk in just the same order, or flags land on
// the wrong keys.
std::vector<bool> ContentNode::AskedKeys() const {
    std::vector<bool> asked;
    const auto walk = [&](const auto& self, const Data& data) -> void {
        for (std::size_t i = 0; i < data.values.size(); ++i) {
            if (i < data.keys.size()) asked.push_back(data.keys[i]._data->asked);
            self(self, *data.values[i]._data);
        }
    };
    walk(walk, *_data);
    return asked;
}

void ContentNode::MarkAsked(const std::vector<bool>& asked) const {
    std::size_t next = 0;
    const auto walk = [&](const auto& self, const Data& data) -> void {
        for (std::size_t i = 0; i < data.values.size(); ++i) {
            // Marks are only added, never taken away. If the list is shorter than the tree has
            // keys, the remaining ones keep what they have.
            if (i < data.keys.size() && next < asked.size()) data.keys[i]._data->asked |= asked[next++];
            self(self, *data.values[i]._data);
        }
    };
    walk(walk, *_data);
}

void ContentNode::Fail(std::string_view problem) const {
    std::string message = fmt::format("{}:{}: {}", *_data->file, _data->line, problem);
    // Problems can quote text from the file, and a YAML scalar may span lines, so breaks are
    // flattened to keep the message on one line.
    std::replace(message.begin(), message.end(), '\n', ' ');
    throw ContentError(message);
}

// The other scalar readers get their text through `As<std::string>`, which ends up here. It
// therefore takes the text straight from the data.
void Read(const ContentNode& node, std::string& value) {
    if (!node.IsScalar()) node.Fail("expected a text");
    value = node._data->text;
}

void Read(const ContentNode& node, bool& value) {
    // Anything but a scalar becomes an empty text and fails the same check. Only the two lowercase
    // words pass, not other YAML spellings such as "yes" or "True".
    const std::string text = node.IsScalar() ? node.As<std::string>() : "";
    if (text != "true" && text != "false") node.Fail("expected true or false");
    value = text == "true";
}

void Read(const ContentNode& node, int& value) {
    value = ReadNumber<int>(node, "a whole number");
}

void Read(const ContentNode& node, float& value) {
    value = ReadNumber<float>(node, "a number");
}

void Read(const ContentNode& node, double& value) {
    value = ReadNumber<double>(node, "a number");
}

void Read(const ContentNode& node, Vec2& value) {
    const std::vector<float> numbers = ReadNumbers(node, 2, 2, "two numbers in brackets");
    value = {numbers[0], numbers[1]};
}

void Read(const ContentNode& node, Vec3& value) {
    const std::vector<float> numbers = ReadNumbers(node, 2, 3, "[x, z] or [x, y, z]");
    // [3, 5] gives x 3, y 0, z 5, and [3, 1, 5] gives x 3, y 1, z 5: the last number is z in both
    // forms.
    value = {numbers.front(), numbers.size() == 3 ? numbers[1] : 0, numbers.back()};
}

void Read(const ContentNode& node, Color& value) {
    const std::string text = node.IsScalar() ? node.As<std::string>() : "";
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    // Seven characters are the # and six digits; a letter past F stops the parse before `end`.
    // Without quotes YAML takes the # after a space for a comment, the node is empty, and this
    // message appears.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        node.Fail("expected a colour such as \"#E2B46E\", in quotes");
    }
    value = Rgb(hex);
}

// A pair is a corner, whose tangents are the slopes of the lines beside it; a key of four numbers
// keeps its own. [0, 0], [2, 4], [4, 4] gives the middle key an in tangent of 2 and an out tangent
// of 0. The first key's in and the last corner's out tangent stay 0.
void Read(const ContentNode& node, Curve& value) {
    value.keys.clear();
    bool previousIsCorner = false;
    for (const ContentNode& item : node.Items()) {
        const std::vector<float> numbers = ReadNumbers(item, 2, 4, "[time, value] or [time, value, in, out]");
        const bool isCorner = numbers.size() == 2;
        Curve::Key key{numbers[0], numbers[1], isCorner ? 0 : numbers[2], isCorner ? 0 : numbers[3]};
        if (!value.keys.empty()) {
            Curve::Key& previous = value.keys.back();
            // Strictly rising times also keep the division below from being by zero.
            if (key.time <= previous.time) item.Fail("expected a later time than the key before");
            const float slope = (key.value - previous.value) / (key.time - previous.time);
            if (previousIsCorner) previous.outTangent = slope;
            if (isCorner) key.inTangent = slope;
        }
        value.keys.push_back(key);
        previousIsCorner = isCorner;
    }
}

int ReadEnum(const ContentNode& node, const EnumTable& table) {
    const std::string name = node.As<std::string>();
    if (const std::optional<int> value = table.ValueOf(name)) return *value;
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.entries) names.push_back(entry.name);
    node.Fail(fmt::format("found \"{}\", expected one of {}", name, fmt::join(names, ", ")));
}

// On Linux this link leads to the running binary, so the folder does not depend on the working
// directory.
Content::Content() : _folder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content") {}

ContentNode Content::Load(const std::string& path) {
    if (const ContentNode* parsed = _parsed.Find(path)) return *parsed;
    // The text is read and parsed before `Add` is called, so a file that fails is not kept and the
    // next `Load` tries it again.
    const ContentNode& root = _parsed.Add(path, ContentNode::Parse(LoadText(path), "content/" + path));
    if (const auto asked = _askedBefore.find(path); asked != _askedBefore.end()) root.MarkAsked(asked->second);
    return root;
}

void Content::LetGoOfUnused() {
    _parsed.LetGoOfUnused([](const ContentNode&) { return false; },
                          [&](const std::string& path, const ContentNode& root) {
                              const std::vector<bool> asked = root.AskedKeys();
                              // Together with what was asked of an earlier copy and not yet of this one.
                              std::vector<bool>& before = _askedBefore[path];
                              // A path seen for the first time starts with an empty list, and new
                              // places are filled with false. Earlier flags 1, 0 and current flags
                              // 0, 1 become 1, 1.
                              before.resize(std::max(before.size(), asked.size()));
                              for (std::size_t i = 0; i < asked.size(); ++i) before[i] = before[i] || asked[i];
                          });
}

std::string Content::LoadText(const std::string& path) const {
    std::ifstream file(_folder / path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", (_folder / path).string()));
    std::ostringstream text;
    // For an empty file this sets the fail flag of `text`, which is not looked at, and the result
    // is an empty string.
    text << file.rdbuf();
    return text.str();
}

bool Content::Exists(const std::string& path) const {
    std::error_code ignored;
    // An error while looking, such as a folder that may not be entered, counts as not existing.
    return std::filesystem::exists(_folder / path, ignored);
}

std::vector<std::string> Content::List(const std::string& subfolder) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A subfolder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(_folder / subfolder, ignored)) {
        // The subfolder stays in front, so that a result can be passed to `Load` as it is.
        paths.push_back(subfolder + "/" + entry.path().filename().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
