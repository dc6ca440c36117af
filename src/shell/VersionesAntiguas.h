#pragma once
// Data set files of the earlier layouts: records of the letters 'H' to 'P' converted one by
// one into the current records, files of the letters '2' to 'G' read whole, and the OEM code
// page of the oldest files.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Registros.h"

struct ImagenDatos;

// Record sizes and conversions of the letters 'H' to the one before the current layout.
size_t TamNomAsigAntigua(char version);  // 'H'..'O'
void ConvertirNomAsigAntigua(char version, TNomAsig& r, const uint8_t* p);
size_t TamEntidadAntigua(char version);  // 'H'..'N'
void ConvertirEntidadAntigua(char version, TEntidad& r, const uint8_t* p);
size_t TamLineaAntigua(char version);  // 'H'..'N'
void ConvertirLineaAntigua(char version, TLineaAsig& r, const uint8_t* p);
void ConvertirLineaProfAntigua(TLineaAsigProf& r, const uint8_t* p);      // 'H'..'N', 136 bytes
void ConvertirLineaDepartAntigua(TLineaAsigDepart& r, const uint8_t* p);  // 'L'..'N', 500 bytes
// Letter 'H': the owners are named by abbreviation (teacher, group, room; 5 bytes each).
void ConvertirTextoLibreAntiguo(TTextoLibre& r, std::array<char, 15>& abrev, const uint8_t* p);

// After the names of a file of the letters '2' to 'G' are in the model: the lines' indices
// and the Pr/Gr/As lines, found by abbreviation.
void CompletarArchivoAntiguo(const ImagenDatos& img);

// One byte of the OEM code page (850) as the Windows code page byte of the same letter.
unsigned char OemAWindows(unsigned char c);
void OemAWindows(char* texto, size_t tam);
// The texts of a file written before the letter 'B', from the OEM code page.
void ConvertirTextosOem(ImagenDatos& img);
