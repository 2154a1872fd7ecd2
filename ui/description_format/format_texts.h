#pragma once
// The fixed texts of the stored form (code page 936 bytes). They live in a file of their own so
// that builds whose compiler cannot produce code page 936 literals can take them ready-made.
#include <string_view>

extern const char kPageInfoSeparator[];  // "uikit选择夹子夹信息分割"
extern const char kPageEndSeparator[];   // "uikit选择夹子夹数据分割"
extern const char kReferenceFace[];      // "宋体": the face the kit stores as character references

inline std::string_view page_info_separator() { return kPageInfoSeparator; }
inline std::string_view page_end_separator() { return kPageEndSeparator; }
inline std::string_view reference_face() { return kReferenceFace; }
