/*
 * Writes a report's table as a single spreadsheet sheet in several formats: CSV, DIF, SYLK, the
 * two DOS worksheet kinds of HojaLotus, and an Excel workbook zipped in memory. Every format
 * starts from LeerTabla and lays the pages one after another with FilasSeguidas. Texts that
 * EsNumeroEntero accepts are written as numbers and the rest as text, cleaned to one line or
 * converted to code page 437 where the format needs it. Column widths become character counts
 * through Caracteres.
 */
#include "printing/ExportarHoja.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"
#include "printing/ExportarInforme.h"
#include "printing/SalidaBinaria.h"

namespace {

// The report on one sheet: each page's rows, an empty row between two pages.
std::vector<FilaTabla> FilasSeguidas(const TablaInforme& t) {
  std::vector<FilaTabla> filas;
  for (size_t p = 0; p < t.paginas.size(); ++p) {
    // There is no blank row before the first page and one before each later page.
    if (p) filas.emplace_back();
    filas.insert(filas.end(), t.paginas[p].begin(), t.paginas[p].end());
  }
  return filas;
}

// A whole number as a spreadsheet writes it, so that reading it back gives the same text.
bool EsNumeroEntero(const std::string& t) {
  // Only "0" itself may start with a zero. A leading zero, a bare "-", "-0…" or more than 15
  // digits keeps the value as text, since reading it back would change it. For example, "007"
  // stays text while "-42" becomes a number.
  if (t == "0") return true;
  const size_t inicio = !t.empty() && t[0] == '-' ? 1 : 0;
  if (t.size() <= inicio || t.size() - inicio > 15 || t[inicio] == '0') return false;
  // Only digits may follow the optional sign, so "1.5" and "1e3" stay text.
  return std::all_of(t.begin() + static_cast<long>(inicio), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One line: each line break (and carriage return) a blank.
std::string EnUnaLinea(std::string t) {
  std::replace(t.begin(), t.end(), '\n', ' ');
  std::replace(t.begin(), t.end(), '\r', ' ');
  return t;
}

// One line without control bytes, for SYLK and the DOS worksheets, whose readers take ESC and
// the other bytes below a blank for escapes: a tab is a blank, the others are left out.
std::string SinControles(const std::string& t) {
  std::string r;
  for (char c : EnUnaLinea(t)) {
    // Bytes from 0x80 up are kept; only those below a blank are dropped.
    if (c == '\t') r += ' ';
    else if (static_cast<unsigned char>(c) >= 0x20) r += c;
  }
  return r;
}

// Doubles each occurrence of c, the quoting rule of CSV, DIF and SYLK: with ';', "a;b" becomes
// "a;;b".
std::string Doblar(const std::string& t, char c) {
  std::string r;
  for (char x : t) {
    r += x;
    if (x == c) r += c;
  }
  return r;
}

// Labels of DOS worksheets in code page 437, what their readers take them in. A letter the
// code page lacks (the accented capitals but É) is written without its accent, curly quotes
// and dashes plainly, anything else as '?'.
std::string Cp437(const std::string& cp1252) {
  static const char16_t kCp437[128] = {
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
      0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
      0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
      0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
      0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
      0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
      0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
      0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
      0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
      0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  // The letters of U+00C0 to U+00FF without their accents.
  static const char kSinAcento[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
  std::string r;
  for (unsigned char b : cp1252) {
    // Each byte is first read as Windows-1252 and mapped to its code point.
    const char32_t c = Cp1252ACodigo(b);
    if (c < 0x80) {
      r += static_cast<char>(c);
      continue;
    }
    const char16_t* hallado = std::find(kCp437, kCp437 + 128, c);
    // A code point found in kCp437 is written as its position there plus 0x80.
    if (hallado != kCp437 + 128) r += static_cast<char>(0x80 + (hallado - kCp437));
    else if (c >= 0xC0 && c <= 0xFF) r += kSinAcento[c - 0xC0];
    else if (c == 0x2018 || c == 0x2019) r += '\'';
    else if (c == 0x201C || c == 0x201D) r += '"';
    else if (c == 0x2013 || c == 0x2014) r += '-';
    else r += '?';
  }
  return r;
}

// A column's width in characters of the sheet's usual font (about 7 report pixels each).
int Caracteres(double pixeles) { return std::clamp(static_cast<int>(std::lround(pixeles / 7)) + 1, 1, 255); }

}  // namespace

std::string InformeACsv(const Documento& d) {
  // A UTF-8 byte order mark comes first so that spreadsheets read the converted texts as UTF-8.
  std::string r = "\xEF\xBB\xBF";
  for (const FilaTabla& fila : FilasSeguidas(LeerTabla(d))) {
    int previa = 0;
    for (const CeldaTabla& c : fila) {
      // Commas are added for the columns skipped since the previous cell: cells at columns 0 and 3
      // give "a,,,b".
      r.append(static_cast<size_t>(c.columna - previa), ',');
      previa = c.columna;
      std::string texto = Cp1252AUtf8(c.texto);
      // A text a spreadsheet would take for a formula is kept a text by a leading quote.
      if (!texto.empty() && std::string_view("=+-@\t\r").find(texto[0]) != std::string_view::npos &&
          !EsNumeroEntero(texto))
        texto.insert(0, 1, '\'');
      // The text is quoted, with inner quotes doubled, only when it holds a comma, a quote or a
      // line break.
      if (texto.find_first_of(",\"\n\r") == std::string::npos) r += texto;
      else r += '"' + Doblar(texto, '"') + '"';
    }
    // Rows end with CR LF; trailing empty columns are not written.
    r += "\r\n";
  }
  return r;
}

std::string InformeADif(const Documento& d) {
  const TablaInforme t = LeerTabla(d);
  const std::vector<FilaTabla> filas = FilasSeguidas(t);
  // A DIF string value is the pair 1,0 followed by the quoted text on its own line.
  const auto texto = [](const std::string& s) { return "1,0\r\n\"" + Doblar(EnUnaLinea(s), '"') + "\"\r\n"; };
  // The header sections TABLE, VECTORS (columns), TUPLES (rows) and DATA each give a number pair
  // and then a string line.
  std::string r = "TABLE\r\n0,1\r\n\"" + Doblar(EnUnaLinea(d.titulo), '"') + "\"\r\n";
  r += "VECTORS\r\n0," + std::to_string(t.izquierdas.size()) + "\r\n\"\"\r\n";
  r += "TUPLES\r\n0," + std::to_string(filas.size()) + "\r\n\"\"\r\n";
  r += "DATA\r\n0,0\r\n\"\"\r\n";
  for (const FilaTabla& fila : filas) {
    r += "-1,0\r\nBOT\r\n";
    auto celda = fila.begin();
    // Every column is visited so that each row has the same count, consuming the row's cells in
    // order; a column with no cell gets an empty string.
    for (int c = 0; c < static_cast<int>(t.izquierdas.size()); ++c) {
      if (celda == fila.end() || celda->columna != c) r += texto("");
      else if (EsNumeroEntero(celda->texto)) r += "0," + (celda++)->texto + "\r\nV\r\n";
      else r += texto((celda++)->texto);
    }
  }
  r += "-1,0\r\nEOD\r\n";
  return r;
}

std::string InformeASylk(const Documento& d) {
  const TablaInforme t = LeerTabla(d);
  const std::vector<FilaTabla> filas = FilasSeguidas(t);
  // SYLK's ID record comes first, then B with the sheet's size, at least 1 by 1 even for an empty
  // report.
  std::string r = "ID;PVantorel\r\n";
  r += "B;Y" + std::to_string(std::max<size_t>(1, filas.size())) + ";X" +
       std::to_string(std::max<size_t>(1, t.izquierdas.size())) + "\r\n";
  for (size_t c = 0; c < t.anchos.size(); ++c)
    r += "F;W" + std::to_string(c + 1) + " " + std::to_string(c + 1) + " " + std::to_string(Caracteres(t.anchos[c])) +
         "\r\n";
  for (size_t f = 0; f < filas.size(); ++f)
    for (const CeldaTabla& c : filas[f]) {
      // Rows and columns are 1-based in SYLK.
      r += "C;Y" + std::to_string(f + 1) + ";X" + std::to_string(c.columna + 1) + ";K";
      // Texts are quoted with ';' doubled, since ';' separates SYLK fields.
      r += EsNumeroEntero(c.texto) ? c.texto : '"' + Doblar(SinControles(c.texto), ';') + '"';
      r += "\r\n";
    }
  r += "E\r\n";
  return r;
}

std::optional<std::string> InformeAHojaLotus(const Documento& d, HojaLotus hoja) {
  const TablaInforme t = LeerTabla(d);
  const std::vector<FilaTabla> filas = FilasSeguidas(t);
  // A report larger than the worksheet's limits gives no file.
  if (filas.size() > FILAS_LOTUS || t.izquierdas.size() > COLUMNAS_LOTUS) return std::nullopt;
  SalidaBinaria s;
  // Each record starts with its type and then its body's length in bytes, two bytes each.
  const auto registro = [&s](uint32_t tipo, uint32_t largo) {
    s.U16(tipo);
    s.U16(largo);
  };
  constexpr uint32_t BOF = 0x00, FIN = 0x01, DIMENSIONES = 0x06, ANCHO_COLUMNA = 0x08, NUMERO = 0x0E, ROTULO = 0x0F;
  constexpr uint32_t FORMATO = 0xFF;  // protected, the sheet's default format
  registro(BOF, 2);
  // The BOF body holds one value for each HojaLotus kind.
  s.U16(hoja == HojaLotus::Lotus123 ? 0x0406 : 0x5120);
  registro(DIMENSIONES, 8);
  s.U16(0);
  s.U16(0);
  // The dimensions give the last column and the last row, 0-based: 3 columns and 10 rows give 2
  // and 9.
  s.U16(static_cast<uint32_t>(std::max<size_t>(1, t.izquierdas.size()) - 1));
  s.U16(static_cast<uint32_t>(std::max<size_t>(1, filas.size()) - 1));
  for (size_t c = 0; c < t.anchos.size(); ++c) {
    registro(ANCHO_COLUMNA, 3);
    s.U16(static_cast<uint32_t>(c));
    // Widths are capped at 240 characters here, below the 255 cap of Caracteres.
    s.U8(static_cast<uint32_t>(std::min(Caracteres(t.anchos[c]), 240)));
  }
  for (size_t f = 0; f < filas.size(); ++f)
    for (const CeldaTabla& c : filas[f]) {
      if (EsNumeroEntero(c.texto)) {
        // A number record holds the format byte, column, row and the value as an 8-byte double, 13
        // bytes in all.
        registro(NUMERO, 13);
        s.U8(FORMATO);
        s.U16(static_cast<uint32_t>(c.columna));
        s.U16(static_cast<uint32_t>(f));
        s.F64(std::stod(c.texto));
        continue;
      }
      // The label's first character places it in its cell: ' left, ^ centred, " right. Lotus
      // ends the text with a zero; Quattro Pro gives its length first.
      const char prefijo = c.alineacion == Alineacion::Centro ? '^' : c.alineacion == Alineacion::Derecha ? '"' : '\'';
      // The text is stripped of control bytes, converted to code page 437 and cut to LARGO_LOTUS
      // bytes.
      const std::string texto = Cp437(SinControles(c.texto)).substr(0, LARGO_LOTUS);
      // The body length counts format, column and row (5), the prefix (1), the text, and one more
      // byte: the final zero for Lotus123 or the length for QuattroPro.
      registro(ROTULO, static_cast<uint32_t>(5 + 1 + texto.size() + 1));
      s.U8(FORMATO);
      s.U16(static_cast<uint32_t>(c.columna));
      s.U16(static_cast<uint32_t>(f));
      s.U8(static_cast<unsigned char>(prefijo));
      if (hoja == HojaLotus::QuattroPro) s.U8(static_cast<uint32_t>(texto.size()));
      s.Texto(texto);
      if (hoja == HojaLotus::Lotus123) s.U8(0);
    }
  // The end record has an empty body.
  registro(FIN, 0);
  return s.bytes;
}

// ---- Excel workbook ----

namespace {

std::string NombreColumna(int columna) {
  std::string r;
  // Columns use bijective base 26: column 0 is A, 25 is Z and 26 is AA. For column 27, n is 28,
  // which gives 'B' and then 'A', so "AB".
  for (int n = columna + 1; n > 0; n = (n - 1) / 26) r.insert(r.begin(), static_cast<char>('A' + (n - 1) % 26));
  return r;
}

const char* const CABECERA_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char* const ESPACIO_HOJA = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const RELACIONES = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string HojaXlsx(const TablaInforme& t) {
  std::string r = std::string(CABECERA_XML) + "<worksheet xmlns=\"" + ESPACIO_HOJA + "\">";
  if (!t.anchos.empty()) {
    r += "<cols>";
    for (size_t c = 0; c < t.anchos.size(); ++c)
      r += "<col min=\"" + std::to_string(c + 1) + "\" max=\"" + std::to_string(c + 1) + "\" width=\"" +
           std::to_string(Caracteres(t.anchos[c])) + "\" customWidth=\"1\"/>";
    r += "</cols>";
  }
  r += "<sheetData>";
  const std::vector<FilaTabla> filas = FilasSeguidas(t);
  for (size_t f = 0; f < filas.size(); ++f) {
    // Empty rows, such as the gaps between pages, are left out, but each following row keeps its
    // own number, so the gap remains.
    if (filas[f].empty()) continue;
    const std::string numero = std::to_string(f + 1);
    r += "<row r=\"" + numero + "\">";
    for (const CeldaTabla& c : filas[f]) {
      r += "<c r=\"" + NombreColumna(c.columna) + numero + "\"";
      // Styles: 1 bold, 2 wrapped, 3 both.
      const int estilo = (c.fuente.estilo & 1 ? 1 : 0) + (c.texto.find('\n') != std::string::npos ? 2 : 0);
      if (estilo) r += " s=\"" + std::to_string(estilo) + "\"";
      // Whole numbers are written as values; texts are written inline with their blanks and line
      // breaks kept.
      if (EsNumeroEntero(c.texto)) r += "><v>" + c.texto + "</v></c>";
      else r += " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + TextoXml(c.texto, "\n") + "</t></is></c>";
    }
    r += "</row>";
  }
  r += "</sheetData></worksheet>\n";
  return r;
}

std::string EstilosXlsx() {
  const std::string xf = "<xf numFmtId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"";
  const std::string ajuste = " applyAlignment=\"1\"><alignment vertical=\"top\" wrapText=\"1\"/></xf>";
  // The four cellXfs entries are, in order: plain, bold, wrapped and top-aligned, and bold with
  // wrapping. HojaXlsx's style numbers index these entries.
  return std::string(CABECERA_XML) + "<styleSheet xmlns=\"" + ESPACIO_HOJA + "\">" +
         "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>"
         "<font><b/><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
         "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
         "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"4\">" +
         xf + " fontId=\"0\"/>" + xf + " fontId=\"1\" applyFont=\"1\"/>" + xf + " fontId=\"0\"" + ajuste + xf +
         " fontId=\"1\" applyFont=\"1\"" + ajuste +
         "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "</styleSheet>\n";
}

struct ParteZip {
  std::string nombre, bytes;
};

struct LiberarFuente {
  void operator()(zip_source_t* f) const { zip_source_free(f); }
};

// A zip archive made in memory, its entries compressed.
std::optional<std::string> ZipEnMemoria(const std::vector<ParteZip>& partes) {
  zip_error_t error;
  zip_error_init(&error);
  // An empty, growable buffer source that receives the archive.
  std::unique_ptr<zip_source_t, LiberarFuente> memoria(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_error_fini(&error);
  if (!memoria) return std::nullopt;
  zip_source_keep(memoria.get());  // the archive frees it once: it is still read after
  zip_error_init(&error);
  zip_t* z = zip_open_from_source(memoria.get(), ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!z) {
    zip_source_free(memoria.get());  // the reference the archive would have taken
    return std::nullopt;
  }
  for (const ParteZip& p : partes) {
    // These buffers are neither copied nor freed by the source (freep 0), so partes must stay
    // alive until zip_close reads them.
    zip_source_t* fuente = zip_source_buffer(z, p.bytes.data(), p.bytes.size(), 0);
    if (!fuente || zip_file_add(z, p.nombre.c_str(), fuente, ZIP_FL_ENC_UTF_8) < 0) {
      // After a failed add the source is still ours to free; zip_discard then drops the archive
      // without writing it.
      if (fuente) zip_source_free(fuente);
      zip_discard(z);
      return std::nullopt;
    }
  }
  // zip_close writes the compressed archive into memoria; when it fails, the archive is still open
  // and has to be discarded.
  if (zip_close(z) != 0) {
    zip_discard(z);
    return std::nullopt;
  }
  zip_stat_t st;
  // The written archive's size is read from the buffer source, and then the whole buffer is read
  // back into r.
  if (zip_source_stat(memoria.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(memoria.get()) != 0)
    return std::nullopt;
  std::string r(st.size, '\0');
  const zip_int64_t leidos = zip_source_read(memoria.get(), r.data(), st.size);
  zip_source_close(memoria.get());
  // A short read gives no archive.
  if (leidos != static_cast<zip_int64_t>(st.size)) return std::nullopt;
  return r;
}

}  // namespace

std::optional<std::string> InformeAXlsx(const Documento& d) {
  const std::string tipos = "application/vnd.openxmlformats-";
  std::vector<ParteZip> partes;
  // [Content_Types].xml maps the rels and xml extensions and gives the workbook, sheet and styles
  // parts their own content types.
  partes.push_back(
      {"[Content_Types].xml",
       std::string(CABECERA_XML) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"" + tipos + "package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + tipos +
           "officedocument.spreadsheetml.sheet.main+xml\"/>"
           "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + tipos +
           "officedocument.spreadsheetml.worksheet+xml\"/>"
           "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + tipos +
           "officedocument.spreadsheetml.styles+xml\"/></Types>\n"});
  const std::string relaciones = std::string(CABECERA_XML) +
                                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  // The package relationship points to the workbook. The workbook's own relationships map rId1 to
  // the sheet and rId2 to the styles, and sheet Hoja1 uses rId1.
  partes.push_back({"_rels/.rels", relaciones + "<Relationship Id=\"rId1\" Type=\"" + RELACIONES +
                                       "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>\n"});
  partes.push_back({"xl/workbook.xml", std::string(CABECERA_XML) + "<workbook xmlns=\"" + ESPACIO_HOJA +
                                           "\" xmlns:r=\"" + RELACIONES +
                                           "\"><sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                                           "</workbook>\n"});
  partes.push_back({"xl/_rels/workbook.xml.rels",
                    relaciones + "<Relationship Id=\"rId1\" Type=\"" + RELACIONES +
                        "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
                        RELACIONES + "/styles\" Target=\"styles.xml\"/></Relationships>\n"});
  partes.push_back({"xl/styles.xml", EstilosXlsx()});
  // The single sheet holds every page, one after another.
  partes.push_back({"xl/worksheets/sheet1.xml", HojaXlsx(LeerTabla(d))});
  return ZipEnMemoria(partes);
}
