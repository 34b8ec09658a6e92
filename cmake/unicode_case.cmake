# Writes the Unicode tables of the library search's text rules from Debian's
# Unicode data (the unicode-data package), so that every build, Linux and
# Windows alike, lower-cases with the same full mapping:
#
#   cmake -DUNICODE_DIR=/usr/share/unicode -DOUTPUT=unicode_tables.cpp -P unicode_case.cmake
#
# UnicodeData.txt gives the simple lower-case mappings; SpecialCasing.txt the
# unconditional ones that make more than one character; DerivedCoreProperties
# the Cased and Case_Ignorable characters (final sigma); PropList the white
# space.

set(data ${UNICODE_DIR}/UnicodeData.txt)
set(special ${UNICODE_DIR}/SpecialCasing.txt)
set(core ${UNICODE_DIR}/DerivedCoreProperties.txt)
set(props ${UNICODE_DIR}/PropList.txt)

# code;name;category;ccc;bidi;decomposition;decimal;digit;numeric;mirrored;old name;comment;upper;LOWER;title
set(field "[^;]*;")
set(skip12 "${field}${field}${field}${field}${field}${field}${field}${field}${field}${field}${field}${field}")
file(STRINGS ${data} lines REGEX "^[0-9A-F]+;${skip12}[0-9A-F]+;")
set(lower_rows "")
set(lower_count 0)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([0-9A-F]+);${skip12}([0-9A-F]+);" m "${line}")
  string(APPEND lower_rows "    {0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
  math(EXPR lower_count "${lower_count} + 1")
endforeach()

# code; lower; title; upper; # comment (no condition field)
file(STRINGS ${special} lines REGEX "^[0-9A-F]+; [0-9A-F]+ [0-9A-F ]+; [0-9A-F ]+; [0-9A-F ]+; #")
set(special_rows "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([0-9A-F]+); ([0-9A-F ]+);" m "${line}")
  string(REPLACE " " ", 0x" parts "${CMAKE_MATCH_2}")
  string(APPEND special_rows "    {0x${CMAKE_MATCH_1}, {0x${parts}}},\n")
endforeach()

function(property_ranges file name out)
  file(STRINGS ${file} lines REGEX "^[0-9A-F.]+ *; ${name} #")
  set(rows "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([0-9A-F]+)(\\.\\.([0-9A-F]+))?" m "${line}")
    set(first ${CMAKE_MATCH_1})
    set(last "${CMAKE_MATCH_3}")
    if(last STREQUAL "")
      set(last ${first})
    endif()
    string(APPEND rows "    {0x${first}, 0x${last}},\n")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()
property_ranges(${core} Cased cased_rows)
property_ranges(${core} Case_Ignorable ignorable_rows)
property_ranges(${props} White_Space space_rows)

file(WRITE ${OUTPUT}.tmp "// Written by cmake/unicode_case.cmake from ${UNICODE_DIR}; do not edit.
#include \"main/unicode_tables.h\"

namespace app::unicode {

// Simple lower-case mappings, in code point order.
const LowerMapping lower[] = {
${lower_rows}};
const std::size_t lower_size = ${lower_count};

// Lower-case mappings to more than one character that hold in every context.
const SpecialLower special_lower[] = {
${special_rows}};
const std::size_t special_lower_size = sizeof(special_lower) / sizeof(special_lower[0]);

const Range cased[] = {
${cased_rows}};
const std::size_t cased_size = sizeof(cased) / sizeof(cased[0]);

const Range case_ignorable[] = {
${ignorable_rows}};
const std::size_t case_ignorable_size = sizeof(case_ignorable) / sizeof(case_ignorable[0]);

const Range white_space[] = {
${space_rows}};
const std::size_t white_space_size = sizeof(white_space) / sizeof(white_space[0]);

}  // namespace app::unicode
")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
