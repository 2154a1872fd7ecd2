/*
 * Defines three fixed code texts as constants for the format's other files.
 */
#include "format_texts.h"

const char kPageInfoSeparator[] = "uikit选择夹子夹信息分割";
const char kPageEndSeparator[] = "uikit选择夹子夹数据分割";
const char kReferenceFace[] = "宋体";
