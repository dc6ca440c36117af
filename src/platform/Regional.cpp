#include "platform/Regional.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

char SeparadorDecimalSistema() {
  // The environment's locale, read afresh: the program's own C locale stays as it is.
  locale_t sistema = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (sistema == static_cast<locale_t>(0)) return '.';
  const char* radix = ::nl_langinfo_l(RADIXCHAR, sistema);
  const char separador = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : '.';
  ::freelocale(sistema);
  return separador;
}
