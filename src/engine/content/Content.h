#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Containers.h"
#include "engine/base/Curve.h"
#include "engine/base/KeptWhileUsed.h"
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

namespace engine {

/// Broken content. The message is one line: "file:line: what was expected".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A place in a YAML content file, read with checks: `node["price"].As<int>()`, `node.Or("yaw", 0.f)`. Whatever does
/// not fit throws a `ContentError`. A record type becomes readable through an overload, in its own namespace, of
/// `void Read(const ContentNode&, Record&)`. Copies are cheap and keep the file alive.
class ContentNode {
public:
    static ContentNode Parse(std::string_view text, std::string fileName);

    bool IsMap() const;
    bool IsList() const;
    bool IsScalar() const;

    bool Has(std::string_view key) const;
    /// Throws when the key is missing.
    ContentNode operator[](std::string_view key) const;
    std::optional<ContentNode> Find(std::string_view key) const;
    /// The items of a list.
    std::vector<ContentNode> Items() const;
    /// The items of the list under `key`; none when the key is missing.
    std::vector<ContentNode> Items(std::string_view key) const;
    /// The keys and values of a map, as written.
    std::vector<std::pair<ContentNode, ContentNode>> Entries() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Or(std::string_view key, T fallback) const {
        Optional(key, fallback);
        return fallback;
    }
    std::string Or(std::string_view key, const char* fallback) const { return Or(key, std::string(fallback)); }
    template <class T>
    void Required(std::string_view key, T& value) const {
        Read((*this)[key], value);
    }
    /// Leaves the value as it is when the key is missing.
    template <class T>
    void Optional(std::string_view key, T& value) const {
        if (const std::optional<ContentNode> found = Find(key)) Read(*found, value);
    }

    /// Throws for the first key at or below this node that nobody has asked for, which is how typing errors show.
    void RejectUnreadKeys() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Whether each key at or below this node has been asked for, keys before their values, in the order written.
    std::vector<bool> AskedKeys() const;
    /// Marks as asked for what `AskedKeys` of a node parsed from the same text found asked.
    void MarkAsked(const std::vector<bool>& asked) const;

private:
    struct Data;

    explicit ContentNode(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
    friend void Read(const ContentNode& node, std::string& value);

    std::shared_ptr<const Data> _data;
};

void Read(const ContentNode& node, std::string& value);
void Read(const ContentNode& node, bool& value);
void Read(const ContentNode& node, int& value);
void Read(const ContentNode& node, float& value);
void Read(const ContentNode& node, double& value);
/// [x, y]
void Read(const ContentNode& node, Vec2& value);
/// [x, y, z], or [x, z] for a point on the ground.
void Read(const ContentNode& node, Vec3& value);
/// "#RRGGBB"
void Read(const ContentNode& node, Color& value);
/// A list of [time, value] joined by straight lines, or of [time, value, in tangent, out tangent].
void Read(const ContentNode& node, Curve& value);
int ReadEnum(const ContentNode& node, const EnumTable& table);

template <NamedEnum E>
void Read(const ContentNode& node, E& value) {
    value = E(ReadEnum(node, TableOf(value)));
}

template <class T>
void Read(const ContentNode& node, std::optional<T>& value) {
    value = node.As<T>();
}

template <class T>
void Read(const ContentNode& node, std::vector<T>& values) {
    values.clear();
    for (const ContentNode& item : node.Items()) values.push_back(item.As<T>());
}

template <class Key, class Value>
void Read(const ContentNode& node, OrderedMap<Key, Value>& values) {
    values.clear();
    for (const auto& [key, value] : node.Entries()) values[key.template As<Key>()] = value.template As<Value>();
}

/// The folder of content files; reached as `Shared<Content>()`. A file is parsed when first loaded and kept while the
/// scenes read it (`KeptWhileUsed`), so that the files of a ranch left behind go, and are parsed anew on a visit back.
class Content {
public:
    /// The folder "content" beside the running program.
    Content();
    explicit Content(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Paths are relative to the folder.
    ContentNode Load(const std::string& path);
    std::string LoadText(const std::string& path) const;
    bool Exists(const std::string& path) const;
    /// The paths of what lies directly in a subfolder, sorted.
    std::vector<std::string> List(const std::string& subfolder) const;

    /// For the scenes, as each begins to be built and once it has been.
    void BeginScene() { _parsed.BeginScene(); }
    void LetGoOfUnused();
    int KeptFiles() const { return _parsed.Size(); }

    /// Reads a whole file into a record, and rejects the keys that the record has no use for.
    template <class T>
    T LoadAs(const std::string& path) {
        const ContentNode root = Load(path);
        T value = root.As<T>();
        root.RejectUnreadKeys();
        return value;
    }

private:
    std::filesystem::path _folder;
    KeptWhileUsed<ContentNode> _parsed;
    /// Of the files let go, which of their keys had been asked for, in the order of `ContentNode::AskedKeys`: what one
    /// reader took from a file once, such as the settings of every ranch read as the game starts, counts as read when
    /// the file is parsed again, so that a later check of unread keys does not fail on it.
    std::map<std::string, std::vector<bool>, std::less<>> _askedBefore;
};

}  // namespace engine
