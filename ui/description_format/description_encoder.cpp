/*
 * Turns a WindowDescription into the stored block. The control table is checked first. Encoder
 * then writes the window and each control into separate buffers, and the first failure leaves its
 * text in the error with no block produced. encode_description lays out a header, the identifier
 * list, the record offsets and the sized records, and patches the length of the rest once
 * everything is written. Asset bytes come through the AssetResolver, and kit property values
 * follow each type's kind table.
 */
#include <set>

#include "block_layout.h"
#include "byte_writer.h"
#include "description_format.h"
#include "font_asset.h"
#include "image_set_asset.h"
#include "kit_properties.h"
#include "page_list.h"

namespace {

// Writes one record at a time into its own buffer; the first error stops everything.
class Encoder {
 public:
  // Only a reference to the resolver is kept, so the resolver must outlive the Encoder.
  explicit Encoder(const AssetResolver& assets) : assets_(assets) {}

  bool window_record(const WindowDescription& w, ByteWriter& r) {
    // The window record has an empty name, parent 0 and no children.
    common(r, static_cast<std::uint32_t>(ControlType::window), {}, w.left, w.top, w.width, w.height, 0, {},
           kWindowStateFlags, w.events);
    std::int32_t settings[kWindowSettingCount] = {};
    // kWindowFurther1 is always stored as 1. kBorder, kDragAnywhere and the other further settings
    // stay 0.
    settings[kWindowFurther1] = 1;
    settings[kBackground] = static_cast<std::int32_t>(w.background);
    settings[kMaximizeBox] = w.maximize_box;
    settings[kMinimizeBox] = w.minimize_box;
    settings[kControlBox] = w.control_box;
    settings[kPosition] = w.centred;
    settings[kMovable] = w.movable;
    settings[kEnterMovesFocus] = w.enter_moves_focus;
    settings[kEscCloses] = w.esc_closes;
    settings[kF1Help] = w.f1_help;
    settings[kTaskbar] = w.taskbar;
    r.i32(kWindowDataVersion);
    for (std::int32_t s : settings) r.i32(s);
    Bytes icon;
    // An empty icon name skips the lookup and stores an empty block. A named icon with no asset
    // fails the whole window.
    if (!w.icon.empty() && !resolve(w.icon, icon)) return false;
    // Only the icon and caption fields carry data. The others are written as 0, the same bytes as
    // an empty sized field.
    for (std::size_t f = 0; f < kWindowFieldCount; ++f) {
      if (f == kIcon)
        r.sized(icon);
      else if (f == kCaption)
        r.sized(w.caption);
      else
        r.u32(0);
    }
    return true;
  }

  bool control_record(const ControlDescription& c, const std::vector<std::uint32_t>& children, ByteWriter& r) {
    common(r, static_cast<std::uint32_t>(c.type), c.name, c.left, c.top, c.width, c.height, c.parent, children,
           c.state_flags, c.events);
    // Timers and ZIP controls have fixed data or none; every other type needs its kit property
    // layout.
    if (c.type == ControlType::时钟) {
      r.i32(kTimerDataVersion);
      r.i32(c.timer_interval);
      return true;
    }
    if (c.type == ControlType::ZIP压缩) return true;
    return kit_data(c, r);
  }

  const std::string& error() const { return error_; }
  // Returns false so that callers can write return fail(...) in one step.
  bool fail(std::string what) {
    error_ = std::move(what);
    return false;
  }

 private:
  bool resolve(const std::string& name, Bytes& out) {
    std::optional<Bytes> b = assets_ ? assets_(name) : std::nullopt;
    if (!b) return fail("no asset file for " + name);
    out = std::move(*b);
    return true;
  }

  // Shared by every record. write_description_block parses each block back with parse_description,
  // so any change to this order must match what that parser reads.
  void common(ByteWriter& r, std::uint32_t type, const Text& name, std::int32_t left, std::int32_t top,
              std::int32_t width, std::int32_t height, std::uint32_t parent, const std::vector<std::uint32_t>& children,
              std::uint32_t flags, const std::vector<EventBinding>& events) {
    r.u32(type);
    r.zeros(kRecordReserved);
    r.zero_terminated(name);
    r.zero_terminated({});  // second text
    r.u32(0);               // object slot
    r.i32(left);
    r.i32(top);
    r.i32(width);
    r.i32(height);
    r.u32(0);
    r.u32(parent);
    r.u32(static_cast<std::uint32_t>(children.size()));
    for (std::uint32_t child : children) r.u32(child);
    r.u32(4);
    r.u32(kDefaultMousePointer);
    r.zero_terminated({});  // tag
    r.u32(0);
    r.u32(flags);
    r.u32(0);
    r.u32(static_cast<std::uint32_t>(events.size()));
    for (const EventBinding& e : events) {
      r.i32(e.event);
      r.i32(static_cast<std::int32_t>(e.handler));
    }
    r.zeros(kRecordReserved);
  }

  bool kit_data(const ControlDescription& c, ByteWriter& r) {
    std::string_view kinds = kit_property_kinds(c.type);
    if (kinds.empty()) return fail(c.name + ": unknown control type");
    // The kit head: the mark, a zero word and the control's page.
    r.u32(kKitHeadMark);
    r.u32(0);
    r.i32(c.page);
    // Indexed by property number minus kFirstKitProperty. With five kinds, only the numbers
    // kFirstKitProperty to kFirstKitProperty + 4 have a slot.
    std::vector<const Setting*> by_number(kinds.size(), nullptr);
    for (const PropertySetting& p : c.properties) {
      std::size_t index = static_cast<std::size_t>(p.number - kFirstKitProperty);
      // The number < kFirstKitProperty test catches the numbers whose index wrapped to a huge
      // value in the cast.
      if (p.number < kFirstKitProperty || index >= kinds.size())
        return fail(c.name + ": no property " + std::to_string(p.number));
      // A property given twice is refused, not overwritten.
      if (by_number[index]) return fail(c.name + ": property " + std::to_string(p.number) + " given twice");
      by_number[index] = &p.value;
    }
    // Every property in the kind table is written in number order, whether it was given or not.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      int number = kFirstKitProperty + static_cast<int>(i);
      if (!value(c, number, static_cast<PropertyKind>(kinds[i]), by_number[i], r))
        return fail(c.name + ": property " + std::to_string(number) + ": " + error_);
    }
    return true;
  }

  // One property value by its kind; a property the table leaves out is stored as 0, an empty
  // text or an empty block.
  bool value(const ControlDescription& c, int number, PropertyKind kind, const Setting* s, ByteWriter& r) {
    switch (kind) {
      case PropertyKind::int32:
      case PropertyKind::int16: {
        std::int32_t v = 0;
        if (s) {
          if (!std::holds_alternative<std::int32_t>(*s)) return fail("not an integer");
          v = std::get<std::int32_t>(*s);
        }
        if (kind == PropertyKind::int32) {
          r.i32(v);
        } else {
          // Values outside -32768 to 32767 are refused rather than cut down to 16 bits.
          if (v < INT16_MIN || v > INT16_MAX) return fail("does not fit 16 bits");
          r.i16(v);
        }
        return true;
      }
      case PropertyKind::text: {
        Text t;
        if (s) {
          if (!std::holds_alternative<Text>(*s)) return fail("not a text");
          t = std::get<Text>(*s);
        }
        // A zero byte inside the text would end it early when the block is read back.
        if (t.find('\0') != Text::npos) return fail("text holds a zero byte");
        r.zero_terminated(t);
        return true;
      }
      case PropertyKind::byte_block: {
        ByteWriter block;
        // The block is built apart so that its length can go in front of it. A property that was
        // not given becomes a 4-byte zero length.
        if (s && !byte_block(c, number, *s, block)) return false;
        r.sized(block.bytes());
        return true;
      }
    }
    return fail("unknown kind");
  }

  bool byte_block(const ControlDescription& c, int number, const Setting& s, ByteWriter& block) {
    if (auto* b = std::get_if<Bytes>(&s)) {
      block.raw(*b);
      return true;
    }
    if (auto* file = std::get_if<AssetFile>(&s)) {  // stored whole
      Bytes bytes;
      if (!resolve(file->name, bytes)) return false;
      block.raw(bytes);
      return true;
    }
    if (auto* font = std::get_if<FontAsset>(&s)) return encode_font_asset(*font, block, error_);
    if (auto* set = std::get_if<ImageSet>(&s)) return encode_image_set(*set, assets_, block, error_);
    if (auto* pages = std::get_if<std::vector<PageInfo>>(&s)) {
      // A page list is accepted only on the pages property of 选择夹EX.
      if (c.type != ControlType::选择夹EX || number != kPagesProperty) return fail("pages on a property without pages");
      return encode_page_list(*pages, block, error_);
    }
    return fail("not a byte block");
  }

  const AssetResolver& assets_;
  std::string error_;
};

// The table must be one the loader accepts: distinct numbers, and every parent after its
// children in stored order, so that creating in reverse order makes parents first.
bool check_order(const WindowDescription& w, std::string& error) {
  std::set<std::uint32_t> later;
  // The first pass also refuses a control that reuses the window's own identifier.
  for (auto c = w.controls.rbegin(); c != w.controls.rend(); ++c) {
    if (c->number == kWindowRecordId || !later.insert(c->number).second) {
      error = c->name + ": control number used twice";
      return false;
    }
  }
  std::set<std::uint32_t> seen;
  // Walking from the end, each parent must already have been seen. The order A (parent B), then B,
  // is accepted; B, then A (parent B), is refused.
  for (auto c = w.controls.rbegin(); c != w.controls.rend(); ++c) {
    if (c->parent != 0 && !seen.count(c->parent)) {
      error = c->name + ": its parent does not come after it";
      return false;
    }
    seen.insert(c->number);
  }
  return true;
}

}  // namespace

EncodeResult encode_description(const WindowDescription& w, const AssetResolver& assets) {
  EncodeResult result;
  if (!check_order(w, result.error)) return result;
  Encoder encoder(assets);

  // identifiers and records stay parallel: slot 0 is the window, then the controls in table order.
  std::vector<std::uint32_t> identifiers{kWindowRecordId};
  std::vector<Bytes> records(1);
  ByteWriter window;
  if (!encoder.window_record(w, window)) {
    result.error = "window: " + encoder.error();
    return result;
  }
  records[0] = std::move(window.bytes());
  for (const ControlDescription& c : w.controls) {
    std::vector<std::uint32_t> children;
    // Children are listed in table order, found by scanning the whole table for each control.
    for (const ControlDescription& other : w.controls)
      if (other.parent == c.number) children.push_back(other.number);
    ByteWriter r;
    if (!encoder.control_record(c, children, r)) {
      // Errors from kit_data already start with the control name, so the name is added only when
      // it is missing.
      result.error = encoder.error().rfind(c.name, 0) == 0 ? encoder.error() : c.name + ": " + encoder.error();
      return result;
    }
    identifiers.push_back(c.number);
    records.push_back(std::move(r.bytes()));
  }

  ByteWriter out;
  out.u32(kWindowListLength);
  out.u32(w.number);
  out.u32(kWindowListPlaceholder);
  out.u32(kWindowEntryWords[0]);
  out.u32(kWindowEntryWords[1]);
  out.u32(0);  // two empty texts
  out.u32(0);
  // The number of records, with the window counted.
  out.u32(static_cast<std::uint32_t>(records.size()));
  // Holds the byte length of everything after this word, which is known only once the records are
  // written.
  std::size_t rest_at = out.size();
  out.u32(0);
  for (std::uint32_t id : identifiers) out.u32(id);
  // Offsets count from the first sized record, and each record takes 4 length bytes plus its own
  // bytes. For example, records of 10 and 6 bytes get the offsets 0 and 14.
  std::uint32_t offset = 0;
  for (const Bytes& r : records) {
    out.u32(offset);
    offset += 4 + static_cast<std::uint32_t>(r.size());
  }
  for (const Bytes& r : records) out.sized(r);
  // The patched length leaves out the 4 bytes of the word itself.
  out.patch_u32(rest_at, static_cast<std::uint32_t>(out.size() - rest_at - 4));
  result.block = std::move(out.bytes());
  return result;
}
