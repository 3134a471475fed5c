#pragma once
// The run the text-file trade bills share: 36 lines per bill, ESC SI opening each and
// ESC DC2 as the file's last line, written to the window's file F in a folder of the
// run's own, then copied byte for byte to the printer port "PRN" and awaited. The bills'
// titles are marked printed in one transaction, committed once the file has reached the
// port: a file that never got there leaves every bill to print again.

#include <QString>

#include <array>
#include <functional>

namespace talvo::db {
class Query;
}
namespace talvo::plugin {
class PrintForm;
}

namespace talvo::layouts::duplicata {

// The 36 lines of one bill, line 1 the ESC SI the run writes itself.
struct Folha {
    std::array<QString, 36> linhas;
    QString& operator[](int linha) { return linhas[size_t(linha - 1)]; }
};

// Blanks, as the bills pad their fields.
QString B(int n);
QString Campo(const db::Query& q, const char* coluna);
// The amount in words of `valor` in the window's three lines of 90 characters (Extenso1,
// texto1 to texto3), in upper case.
std::array<QString, 3> Extenso(plugin::PrintForm& forma, double valor);

// The window's trade-bill query over its base text for the notes under key 0, by note
// number; for a dealer's load without titles the base becomes the notes-without-titles
// text (the window keeps it) and the query is opened again.
db::Query& AbreDuplicatasChave0(plugin::PrintForm& forma);

struct Arquivo {
    // Leaves the rows open and returns them.
    std::function<db::Query&(plugin::PrintForm&)> linhas;
    // Fills lines 2 to 36 of the current row's bill.
    std::function<void(plugin::PrintForm&, const db::Query&, Folha&)> folha;
    bool marca = false;
};

void ImprimeArquivo(void* formVariable, const Arquivo& a);

} // namespace talvo::layouts::duplicata
