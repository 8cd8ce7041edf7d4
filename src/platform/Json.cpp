/*
 * Reads and writes JSON through nlohmann's ordered type, showing callers only typed handles.
 * `JsonValue::Parse` first runs the text through an `Inspector`, which throws on bad syntax or
 * excess, and only then builds the tree. The values it yields share ownership of that tree and
 * check a node's type before converting it. In the other direction `JsonSlot::Write` owns a root,
 * lets a callback fill it through slots, and turns the result into text. Slots are bare pointers,
 * valid only while that root lives and the storage around them does not move.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The 64th level is still accepted and the 65th throws.
constexpr std::size_t kMaxDepth = 64;
constexpr int kMaxLength = 20'000;

/// A first pass over a text that builds nothing and throws at its first fault or excess.
class Inspector final : public Json::json_sax_t {
public:
    explicit Inspector(std::string_view text) : _text(text) {}

    bool null() override { return CountValue(); }
    bool boolean(bool) override { return CountValue(); }
    bool number_integer(number_integer_t) override { return CountValue(); }
    bool number_unsigned(number_unsigned_t) override { return CountValue(); }
    bool number_float(number_float_t, const string_t&) override { return CountValue(); }
    bool string(string_t&) override { return CountValue(); }
    bool binary(binary_t&) override { return CountValue(); }
    // Names are not counted, because the value that follows each one is.
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        // The position includes the last character read, which is left out so that a line break
        // there does not advance the line. For an "x" after "{", a line break and two spaces, the
        // position is 5 and the line is 2.
        const std::string_view before = _text.substr(0, position - 1);
        throw JsonError("not valid JSON", 1 + int(std::count(before.begin(), before.end(), '\n')));
    }

private:
    bool CountValue() {
        // Counts towards the innermost open list or object; the outermost value has none around
        // it.
        if (!_lengths.empty() && ++_lengths.back() > kMaxLength) throw JsonError("a list or object is too long");
        return true;
    }
    bool Open() {
        // A container counts as an entry of its parent, so this has to come before its own counter
        // is pushed.
        CountValue();
        if (_lengths.size() == kMaxDepth) throw JsonError("nested too deeply");
        _lengths.push_back(0);
        return true;
    }
    bool Close() {
        _lengths.pop_back();
        return true;
    }

    std::string_view _text;
    std::vector<int> _lengths;  ///< Of the lists and objects now open.
};

// Handles store untyped pointers so that the header can do without the library; each must point to
// a `Json`.
const Json& Node(const std::shared_ptr<const void>& node) {
    return *static_cast<const Json*>(node.get());
}

Json& Node(void* node) {
    return *static_cast<Json*>(node);
}

// A list or object in place of a plain value is a fault of shape; a plain value of the wrong type
// is a `JsonError` only.
[[noreturn]] void FailScalar(const Json& found, const std::string& wanted) {
    if (found.is_structured()) throw JsonShapeError("expected " + wanted);
    throw JsonError("expected " + wanted);
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    Inspector inspector(text);
    // The result can be ignored, since the inspector reports trouble by throwing and its callbacks
    // return only true.
    Json::sax_parse(text, static_cast<Json::json_sax_t*>(&inspector));
    return JsonValue(std::make_shared<const Json>(Json::parse(text)));
}

JsonValue::Kind JsonValue::Type() const {
    const Json& node = Node(_node);
    if (node.is_boolean()) return Kind::Flag;
    if (node.is_number()) return node.is_number_integer() ? Kind::Integer : Kind::Decimal;
    if (node.is_string()) return Kind::Text;
    if (node.is_array()) return Kind::List;
    return node.is_object() ? Kind::Object : Kind::Null;
}

bool JsonValue::AsFlag() const {
    if (!Node(_node).is_boolean()) FailScalar(Node(_node), "true or false");
    return Node(_node).get<bool>();
}

int JsonValue::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // NaN fails every comparison below, so a value that is no number ends in the same error as 3.5
    // or 2147483648, while 3.0 gives 3.
    const double value = Node(_node).is_number() ? AsNumber() : std::nan("");
    const bool fits = value >= Limits::min() && value <= Limits::max() && value == std::floor(value);
    if (!fits) FailScalar(Node(_node), "a whole number of 32 bits");
    return int(value);
}

std::uint64_t JsonValue::AsUnsigned() const {
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 5.0 are both
    // refused.
    if (!Node(_node).is_number_unsigned()) FailScalar(Node(_node), "a whole number from 0");
    return Node(_node).get<std::uint64_t>();
}

double JsonValue::AsNumber() const {
    if (!Node(_node).is_number()) FailScalar(Node(_node), "a number");
    return Node(_node).get<double>();
}

std::string JsonValue::AsText() const {
    if (!Node(_node).is_string()) FailScalar(Node(_node), "a text");
    return Node(_node).get<std::string>();
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!Node(_node).is_array()) throw JsonShapeError("expected a list");
    std::vector<JsonValue> items;
    // Each item points at its own node but shares ownership of the whole tree, so it may outlive
    // this value.
    for (const Json& item : Node(_node)) items.push_back(JsonValue({_node, &item}));
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    if (!Node(_node).is_object()) throw JsonShapeError("expected an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& [name, value] : Node(_node).get_ref<const Json::object_t&>()) {
        members.emplace_back(name, JsonValue({_node, &value}));
    }
    return members;
}

std::string JsonSlot::Write(JsonLayout layout, const std::function<void(JsonSlot)>& fill) {
    Json root;
    fill(JsonSlot(&root));
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced instead of making the
    // dump throw.
    return root.dump(layout == JsonLayout::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void JsonSlot::Set(bool value) {
    Node(_node) = value;
}

void JsonSlot::Set(int value) {
    Node(_node) = value;
}

void JsonSlot::Set(std::uint64_t value) {
    Node(_node) = value;
}

void JsonSlot::Set(float value) {
    // Widened directly, 0.1f would be written as 0.10000000149011612.
    char digits[32];
    double widened = value;
    // Goes through the shortest decimal text: 0.1f becomes "0.1", which is read back as the double
    // 0.1.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    Set(widened);
}

void JsonSlot::Set(double value) {
    Node(_node) = value;
}

void JsonSlot::Set(const std::string& value) {
    Node(_node) = value;
}

void JsonSlot::Set(const JsonValue& value) {
    Node(_node) = Node(value._node);
}

void JsonSlot::MakeList(std::size_t length) {
    Node(_node) = Json(Json::value_t::array);
    // Items added within this length stay where they are; growing past it moves them and leaves
    // earlier slots dangling.
    Node(_node).get_ref<Json::array_t&>().reserve(length);
}

JsonSlot JsonSlot::AddItem() {
    return JsonSlot(&Node(_node).get_ref<Json::array_t&>().emplace_back());
}

void JsonSlot::MakeObject(std::size_t memberCount) {
    // An ordered object that outgrows its room copies everything below it.
    Node(_node) = Json(Json::value_t::object);
    Node(_node).get_ref<Json::object_t&>().reserve(memberCount);
}

JsonSlot JsonSlot::AddMember(std::string_view name) {
    // Appends without looking for the name, which spares a search per member but would write a
    // repeated name twice.
    return JsonSlot(&Node(_node).get_ref<Json::object_t&>().emplace_back(name, nullptr).second);
}

}  // namespace platform
