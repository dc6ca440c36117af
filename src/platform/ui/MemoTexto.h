#pragma once
// Memos over texts of the model: the text as the model keeps it (Windows-1252, line breaks as
// carriage return and line feed) and back, and a memo held to what its text can keep.
#include <QString>
#include <cstddef>
#include <string>

class QPlainTextEdit;

std::string TextoDeMemo(const QString& texto);
// A model text (a terminator, if any, ends it) as the memo shows it.
QString MemoDeTexto(const std::string& texto);
// The memo takes no more than `largo` bytes of model text (a line break counts two): an edit
// that would pass them is undone, and the cursor stays where it was.
void LimitarMemo(QPlainTextEdit* memo, size_t largo);
// Shows a model text in a memo, whatever its length.
void PonerTextoMemo(QPlainTextEdit* memo, const std::string& texto);
