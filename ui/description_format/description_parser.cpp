/*
 * Reads a stored window description block into a LoadedDescription, or reports why it cannot.
 * Parser::run first has block() walk the block's head and record table, checking that each record
 * lies inside the block and that records sit back to back. It then decodes the window record and
 * each control record through common(). A control's type data is a timer pair, nothing, or kit
 * properties, and byte-block properties become page lists, fonts, image sets or stored whole
 * files. Last, check_window checks how parents, children and pages fit together. Unreadable faults
 * carry a byte offset, unloadable ones do not, and either leaves an empty description.
 */
#include <algorithm>
#include <set>

#include "asset_head.h"
#include "block_layout.h"
#include "byte_reader.h"
#include "description_format.h"
#include "font_asset.h"
#include "image_set_asset.h"
#include "kit_properties.h"
#include "page_list.h"

namespace {

constexpr std::size_t kRecordHeadSize = 4 + kRecordReserved;

// True for the two types whose records carry their own data (时钟 and ZIP压缩) and for every kit type.
bool is_known_control_type(std::uint32_t type) {
  switch (static_cast<ControlType>(type)) {
    case ControlType::时钟:
    case ControlType::ZIP压缩:
      return true;
    default:
      return is_kit_type(static_cast<ControlType>(type));
  }
}

class Parser {
 public:
  Parser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // Null data with a non-zero size is read as an empty block, so the first read fails as
  // unreadable. The cross-record checks run only once every record has decoded. On failure the
  // description is reset, so a caller never sees a half-filled window.
  ParseResult run() {
    if (!data_ && size_ != 0) size_ = 0;
    if (block()) check_window();
    if (result_.failure != LoadFailure::none) result_.description = {};
    return std::move(result_);
  }

 private:
  // Returns false so that callers can write `return unreadable(...)`; the reason reads, for
  // example, "record count cut short (at byte 20)".
  bool unreadable(const std::string& what, std::size_t at) {
    result_.failure = LoadFailure::unreadable_block;
    result_.reason = what + " (at byte " + std::to_string(at) + ")";
    return false;
  }
  bool unloadable(const std::string& what) {
    result_.failure = LoadFailure::unloadable_window;
    result_.reason = what;
    return false;
  }

  // Block head: the window list length, which must be kWindowListLength, then the window number
  // and a placeholder. Two words and two sized texts follow and are read but not kept. Then come
  // the record count and the length of the rest, which must equal the bytes left. The bound count
  // <= rest / 12 gives at least one record, and with rest 100 at most 8.
  bool block() {
    ByteReader in(data_, size_);
    std::uint32_t list_length = 0, placeholder = 0, word = 0, count = 0, rest = 0;
    std::string_view text;
    WindowDescription& w = result_.description.window;
    if (!in.u32(list_length) || list_length != kWindowListLength || !in.u32(w.number) || !in.u32(placeholder))
      return unreadable("window list is not one window", in.position());
    if (!in.u32(word) || !in.u32(word) || !in.sized(text) || !in.sized(text))
      return unreadable("window entry cut short", in.position());
    if (!in.u32(count) || !in.u32(rest)) return unreadable("record count cut short", in.position());
    std::size_t rest_start = in.position();
    if (rest != in.remaining()) return unreadable("length of the rest does not match the block", rest_start);
    if (count == 0 || count > rest / 12)  // an identifier, an offset and a record length each
      return unreadable("record count does not fit the block", rest_start);

    std::vector<std::uint32_t> ids(count), offsets(count);
    // These reads are not checked: count <= rest / 12 already proves that the 8 * count bytes of
    // identifiers and offsets are there.
    for (auto& id : ids) in.u32(id);
    for (auto& off : offsets) in.u32(off);
    const std::size_t records_start = in.position();
    records_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      // Each offset must equal where its record's sized field starts, counted from the first
      // record. Records therefore lie back to back in table order, with no gap or overlap.
      if (offsets[i] != in.position() - records_start)
        return unreadable("offset of record " + std::to_string(i) + " does not match", in.position());
      std::string_view r;
      if (!in.sized(r)) return unreadable("record " + std::to_string(i) + " runs past the block", in.position());
      // `at` is where the record's own bytes start in the block: the position after the sized
      // read, less their length.
      records_.push_back({ids[i], r, in.position() - r.size()});
    }
    if (!in.at_end()) return unreadable("bytes after the last record", in.position());

    // ids[0] exists because count was checked to be at least 1.
    if (ids[0] != kWindowRecordId) return unloadable("the first record is not the window's");
    if (!window_record(records_[0])) return false;
    for (std::size_t i = 1; i < records_.size(); ++i)
      if (!control_record(records_[i])) return false;
    return true;
  }

  struct Record {
    std::uint32_t id;
    std::string_view bytes;
    std::size_t at;  // place of its bytes in the block, for messages
  };

  struct Common {
    std::uint32_t type = 0;
    Text name;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    std::uint32_t parent = 0;
    std::vector<std::uint32_t> children;
    std::uint32_t flags = 0;
    std::vector<EventBinding> events;
  };

  // Positions in this reader count from the record's start; cut() adds r.at so that messages give
  // a block offset.
  ByteReader reader_of(const Record& r) {
    return ByteReader(reinterpret_cast<const std::uint8_t*>(r.bytes.data()), r.bytes.size());
  }
  bool cut(const Record& r, const ByteReader& in, const char* what) {
    return unreadable(std::string(what) + " of record " + std::to_string(index_of(r)), r.at + in.position());
  }
  // r must be an element of records_. The reserve before filling keeps those addresses fixed.
  std::size_t index_of(const Record& r) const { return static_cast<std::size_t>(&r - records_.data()); }

  // Reads the part that every record shares, in stored order. The text after the name, the mouse
  // pointer, the tag and several words are read only to step over them.
  bool common(const Record& r, ByteReader& in, Common& c) {
    std::string_view name, text, pointer;
    std::uint32_t word = 0, child_count = 0, event_count = 0;
    if (!in.u32(c.type) || !in.zeros(kRecordReserved)) return cut(r, in, "type and reserved bytes");
    if (!in.zero_terminated(name) || !in.zero_terminated(text)) return cut(r, in, "name");
    c.name.assign(name);
    if (!in.u32(word) || !in.i32(c.left) || !in.i32(c.top) || !in.i32(c.width) || !in.i32(c.height) ||
        !in.u32(word) || !in.u32(c.parent) || !in.u32(child_count))
      return cut(r, in, "place and parent");
    // Each child takes 4 bytes. This bound keeps resize from a huge allocation and lets the child
    // reads go unchecked. The event bound below does the same with 8 bytes per event.
    if (child_count > in.remaining() / 4) return cut(r, in, "children");
    c.children.resize(child_count);
    for (auto& child : c.children) in.u32(child);
    if (!in.sized(pointer) || !in.zero_terminated(text)) return cut(r, in, "mouse pointer and tag");
    if (!in.u32(word) || !in.u32(c.flags) || !in.u32(word) || !in.u32(event_count))
      return cut(r, in, "state");
    if (event_count > in.remaining() / 8) return cut(r, in, "events");
    for (std::uint32_t i = 0; i < event_count; ++i) {
      std::int32_t event = 0, handler = 0;
      in.i32(event);
      in.i32(handler);
      // Handlers may be kNoHandler up to one below HandlerId::count. A bad binding is well-formed
      // bytes, so it is unloadable rather than unreadable.
      if (event < 0 || handler < kNoHandler || handler >= static_cast<std::int32_t>(HandlerId::count))
        return unloadable(c.name + ": event bound to no routine of the installer");
      c.events.push_back({event, static_cast<HandlerId>(handler)});
    }
    if (!in.zeros(kRecordReserved)) return cut(r, in, "reserved bytes before the type data");
    return true;
  }

  // The window record must be of window type with no parent and no children. Its settings must
  // carry kWindowDataVersion and hold kWindowSettingCount integers, followed by kWindowFieldCount
  // sized texts. Only some settings are mapped onto the window. Position counts as centred only
  // when it equals 1. A non-empty icon field goes into the asset store under kStoredIconName.
  bool window_record(const Record& r) {
    ByteReader in = reader_of(r);
    Common c;
    if (!common(r, in, c)) return false;
    if (c.type != static_cast<std::uint32_t>(ControlType::window)) return unloadable("the first record is not a window");
    if (c.parent != 0 || !c.children.empty()) return unloadable("the window record names a parent or children");
    WindowDescription& w = result_.description.window;
    w.left = c.left;
    w.top = c.top;
    w.width = c.width;
    w.height = c.height;
    w.events = std::move(c.events);
    std::int32_t version = 0;
    std::int32_t s[kWindowSettingCount] = {};
    if (!in.i32(version)) return cut(r, in, "window settings");
    if (version != kWindowDataVersion) return unloadable("window settings of an unknown version");
    for (auto& v : s)
      if (!in.i32(v)) return cut(r, in, "window settings");
    std::string_view fields[kWindowFieldCount];
    for (auto& f : fields)
      if (!in.sized(f)) return cut(r, in, "window texts");
    if (!in.at_end()) return cut(r, in, "bytes after the window settings");
    w.background = static_cast<std::uint32_t>(s[kBackground]);
    w.maximize_box = s[kMaximizeBox] != 0;
    w.minimize_box = s[kMinimizeBox] != 0;
    w.control_box = s[kControlBox] != 0;
    w.centred = s[kPosition] == 1;
    w.movable = s[kMovable] != 0;
    w.enter_moves_focus = s[kEnterMovesFocus] != 0;
    w.esc_closes = s[kEscCloses] != 0;
    w.f1_help = s[kF1Help] != 0;
    w.taskbar = s[kTaskbar] != 0;
    w.caption.assign(fields[kCaption]);
    if (!fields[kIcon].empty()) {
      w.icon = kStoredIconName;
      result_.description.assets[kStoredIconName] = Bytes(fields[kIcon].begin(), fields[kIcon].end());
    }
    return true;
  }

  // children_ gets its entry before the type data is checked. A failure ends the parse, so on
  // success children_[i] always belongs to controls[i]. A 时钟 record holds a version and the
  // interval, a ZIP压缩 record holds nothing after the common part, and any other type holds kit
  // data.
  bool control_record(const Record& r) {
    ByteReader in = reader_of(r);
    Common c;
    if (!common(r, in, c)) return false;
    if (!is_known_control_type(c.type)) return unloadable(c.name + ": unknown control type");
    ControlDescription d{};
    d.number = r.id;
    d.type = static_cast<ControlType>(c.type);
    d.name = std::move(c.name);
    d.left = c.left;
    d.top = c.top;
    d.width = c.width;
    d.height = c.height;
    d.parent = c.parent;
    d.state_flags = c.flags;
    d.events = std::move(c.events);
    children_.push_back(std::move(c.children));
    if (d.type == ControlType::时钟) {
      std::int32_t version = 0;
      if (!in.i32(version) || !in.i32(d.timer_interval)) return cut(r, in, "timer settings");
      if (version != kTimerDataVersion) return unloadable(d.name + ": timer settings of an unknown version");
    } else if (d.type != ControlType::ZIP压缩) {
      if (!kit_data(r, in, d)) return false;
    }
    if (!in.at_end()) return cut(r, in, "bytes after the type data");
    result_.description.window.controls.push_back(std::move(d));
    return true;
  }

  // Kit head: a mark that must be kKitHeadMark, a word that is read but not checked, and the page.
  // Properties follow in the order of the type's kind string, numbered from kFirstKitProperty.
  // With three kinds, that is kFirstKitProperty to kFirstKitProperty + 2.
  bool kit_data(const Record& r, ByteReader& in, ControlDescription& d) {
    std::uint32_t mark = 0, zero = 0;
    if (!in.u32(mark) || !in.u32(zero) || !in.i32(d.page)) return cut(r, in, "kit head");
    if (mark != kKitHeadMark) return unreadable(d.name + ": kit head mark missing", r.at + in.position());
    std::string_view kinds = kit_property_kinds(d.type);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      int number = kFirstKitProperty + static_cast<int>(i);
      Setting value;
      std::string_view text;
      switch (static_cast<PropertyKind>(kinds[i])) {
        case PropertyKind::int32: {
          std::int32_t v = 0;
          if (!in.i32(v)) return cut(r, in, "kit property");
          value = v;
          break;
        }
        case PropertyKind::int16: {
          std::int32_t v = 0;
          // The 16-bit value is widened into the same 32-bit Setting as int32.
          if (!in.i16(v)) return cut(r, in, "kit property");
          value = v;
          break;
        }
        case PropertyKind::text:
          if (!in.zero_terminated(text)) return cut(r, in, "kit property");
          value = Text(text);
          break;
        case PropertyKind::byte_block: {
          // Taken before the sized read, so a decode error points at the start of the byte block.
          std::size_t at = r.at + in.position();
          if (!in.sized(text)) return cut(r, in, "kit property");
          std::string error;
          if (!byte_block(d, number, text, value, error))
            return unreadable(d.name + ": property " + std::to_string(number) + ": " + error, at);
          break;
        }
      }
      d.properties.push_back({number, std::move(value)});
    }
    return true;
  }

  // Picks the decoding of a byte block. The pages property of a 选择夹EX is a page list. An empty
  // block is empty Bytes. A block without kAssetMagic is a whole file, kept in the asset store and
  // referred to by its stored name. A block with kAssetMagic carries a 32-bit kind, then a font or
  // an image set.
  bool byte_block(const ControlDescription& d, int number, std::string_view block, Setting& value,
                  std::string& error) {
    if (d.type == ControlType::选择夹EX && number == kPagesProperty) {
      std::vector<PageInfo> pages;
      if (!decode_page_list(block, pages, error)) return false;
      value = std::move(pages);
      return true;
    }
    if (block.empty()) {
      value = Bytes();
      return true;
    }
    if (block.substr(0, kAssetMagic.size()) != kAssetMagic) {
      Bytes bytes(block.begin(), block.end());
      std::string name = stored_file_name(d.number, number, bytes);
      // emplace never overwrites. Equal bytes under one name are kept once, and different bytes
      // under one name are refused.
      auto [it, fresh] = result_.description.assets.emplace(name, bytes);
      if (!fresh && it->second != bytes) {
        error = "two different files under one name";
        return false;
      }
      value = AssetFile{std::move(name)};
      return true;
    }
    ByteReader in(reinterpret_cast<const std::uint8_t*>(block.data()) + kAssetMagic.size(),
                  block.size() - kAssetMagic.size());
    std::int32_t kind = 0;
    if (!in.i32(kind)) {
      error = "asset kind cut short";
      return false;
    }
    // Safe to cut: the i32 read above proved that 4 bytes follow the magic.
    std::string_view body = block.substr(kAssetMagic.size() + 4);
    if (kind == kAssetFont) {
      FontAsset font;
      if (!decode_font_asset(body, font, error)) return false;
      value = std::move(font);
      return true;
    }
    if (kind == kAssetImageSet) {
      ImageSet set;
      if (!decode_image_set(body, set, result_.description.assets, error)) return false;
      value = std::move(set);
      return true;
    }
    error = "unknown asset kind " + std::to_string(kind);
    return false;
  }

  // What the run time relies on when it builds the window: every parent exists and comes after
  // its children (so it is created first), children lists agree with the parents, and a control
  // on a page names a page its page control has.
  bool check_window() {
    // The first pass refuses duplicate numbers and any control that uses the window's number. The
    // second pass walks from the last control to the first, so a parent is in `created` only if it
    // is stored later. With [A (parent B), B (parent 0)], B goes in first and A then finds it. A
    // children list must have no repeats, must have as many entries as there are controls naming
    // this parent, and each entry must exist with this parent. A control's page must lie in
    // 1..size of its parent's page list; with 3 pages, 1 to 3 pass.
    const auto& controls = result_.description.window.controls;
    std::set<std::uint32_t> later;
    for (std::size_t i = controls.size(); i-- > 0;) {
      const ControlDescription& c = controls[i];
      if (c.number == kWindowRecordId || !later.insert(c.number).second)
        return unloadable(c.name + ": control number used twice");
    }
    std::set<std::uint32_t> created;
    for (std::size_t i = controls.size(); i-- > 0;) {
      const ControlDescription& c = controls[i];
      if (c.parent != 0 && !created.count(c.parent)) return unloadable(c.name + ": parent missing or created later");
      created.insert(c.number);
      std::set<std::uint32_t> listed(children_[i].begin(), children_[i].end());
      std::size_t actual = 0;
      for (const ControlDescription& k : controls) actual += k.parent == c.number;
      if (listed.size() != children_[i].size() || listed.size() != actual)
        return unloadable(c.name + ": its list of children does not match its children");
      for (std::uint32_t child : listed) {
        const ControlDescription* k = find(child);
        if (!k || k->parent != c.number) return unloadable(c.name + ": lists a control that is not its child");
      }
      if (c.page != 0) {
        const ControlDescription* p = find(c.parent);
        const std::vector<PageInfo>* pages = p ? page_list_of(*p) : nullptr;
        if (c.page < 0 || !pages || static_cast<std::size_t>(c.page) > pages->size())
          return unloadable(c.name + ": on a page that does not exist");
      }
    }
    return true;
  }

  // Linear search over controls; check_window calls it inside its loop, so the checks grow with
  // the square of the control count.
  const ControlDescription* find(std::uint32_t number) const {
    for (const ControlDescription& c : result_.description.window.controls)
      if (c.number == number) return &c;
    return nullptr;
  }
  // Null unless c is a 选择夹EX whose pages property holds a decoded page list.
  static const std::vector<PageInfo>* page_list_of(const ControlDescription& c) {
    if (c.type != ControlType::选择夹EX) return nullptr;
    for (const PropertySetting& p : c.properties)
      if (p.number == kPagesProperty) return std::get_if<std::vector<PageInfo>>(&p.value);
    return nullptr;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::vector<Record> records_;
  std::vector<std::vector<std::uint32_t>> children_;  // per control, as its record lists them
  ParseResult result_;
};

}  // namespace

// For example, control 0x1A, property 5 and bytes beginning with the kPng head give
// "0000001A-5.png". Bytes shorter than 4, or with neither head, get ".bin".
std::string stored_file_name(std::uint32_t control, int property, const Bytes& bytes) {
  static const std::uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
  static const std::uint8_t kIcon[] = {0, 0, 1, 0};
  auto starts = [&](const std::uint8_t(&head)[4]) { return bytes.size() >= 4 && std::equal(head, head + 4, bytes.begin()); };
  // "%08X-%d" and the kind's extension, without printf (which would bring a whole formatter).
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string name(8, '0');
  // Fills from the last character backwards, taking the low 4 bits and shifting them off at each
  // step.
  for (int i = 7; i >= 0; --i, control >>= 4) name[i] = kHexDigits[control & 0xF];
  return name + "-" + std::to_string(property) + (starts(kPng) ? ".png" : starts(kIcon) ? ".ico" : ".bin");
}

// A fresh Parser for each call, so no state is carried from one block to the next.
ParseResult parse_description(const std::uint8_t* data, std::size_t size) { return Parser(data, size).run(); }
