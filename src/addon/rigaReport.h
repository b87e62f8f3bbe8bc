#pragma once
// One row of a document that an add-on module builds and the program prints.
// Lists of rows cross between the program and the add-on library by value:
// the member order and types are fixed.
#include <cstdint>
#include <string>
#include <vector>

class rigaReport {
 public:
  // Texts of the row: the columns of a table row, the text of a text line, or
  // the numbers of one drawing primitive written as decimal text.
  std::vector<std::string> celle;
  // Points. Text: the indent; drawing primitive: the width reserved for the
  // drawing.
  std::int32_t rientro = 0;
  // Points. Font size (used when 1 to 99); drawing primitive: the height
  // reserved for the drawing.
  std::int32_t dimensione = 0;
  // Points added to the font size to make one line step; may be negative.
  std::int32_t interlinea = 0;
  // 't' table row, 'l' text line, 'i' drawing primitive.
  char tipo = '\0';
  // A new page follows this row.
  bool saltoPagina = false;
  std::string testo;  // carried along, not printed
  std::int32_t valoreAggiuntivo1 = 0;
  std::int32_t valoreAggiuntivo2 = 0;
  std::int32_t valoreAggiuntivo3 = 0;
};
