/*
 * Converts memo text to the model's form and back. The memo's last text within its limit is kept
 * in a dynamic property, so an edit that is too long can be replaced by it.
 */
#include "platform/ui/MemoTexto.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVariant>
#include <algorithm>

#include "platform/ui/TextoQt.h"

namespace {
// The memo's last text within its limit, which an edit past the limit goes back to.
constexpr const char* kValido = "textoValido";
}  // namespace

std::string TextoDeMemo(const QString& texto) {
  std::string r;
  for (char c : ACp1252(texto)) {
    // A carriage return goes before each line feed: "a\nb" becomes "a\r\nb", 4 bytes.
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

QString MemoDeTexto(const std::string& texto) {
  // Built from c_str, so the copy stops at the first NUL.
  std::string t(texto.c_str());
  t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
  return DesdeCp1252(t);
}

void LimitarMemo(QPlainTextEdit* memo, size_t largo) {
  memo->setProperty(kValido, memo->toPlainText());
  QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, largo] {
    // Measured in model bytes, so each line break counts two.
    if (TextoDeMemo(memo->toPlainText()).size() <= largo) {
      memo->setProperty(kValido, memo->toPlainText());
      return;
    }
    // Blocks textChanged so that putting the old text back does not run this handler again.
    QSignalBlocker bloqueo(memo);
    const int cursor = memo->textCursor().position();
    memo->setPlainText(memo->property(kValido).toString());
    QTextCursor c = memo->textCursor();
    // Clamped because the restored text may be shorter than the cursor's position.
    c.setPosition(std::min(cursor, static_cast<int>(memo->toPlainText().size())));
    memo->setTextCursor(c);
  });
}

void PonerTextoMemo(QPlainTextEdit* memo, const std::string& texto) {
  QSignalBlocker bloqueo(memo);
  memo->setPlainText(MemoDeTexto(texto));
  // Resets the fallback so a later edit over the limit returns to this text, even when it is
  // longer than the limit.
  memo->setProperty(kValido, memo->toPlainText());
}
