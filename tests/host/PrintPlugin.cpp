// A library standing for a plug-in with one print routine of each kind, reading only
// what crosses the boundary: the form interface, platform queries and print components.

#include "platform/db/Query.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TRDprint.h"

#include "platform/ui/Library.h"

#include <QWidget>
#include <stdexcept>

using namespace talvo;

namespace {

// The argument is the address of a variable holding the form pointer, hence the extra dereference.
// Numbering carries over between runs through the form field: starting at 100 with three records,
// it prints 100 to 102 and stores 103.
void notaSaida(void* formVariable)
{
    auto* form = *static_cast<plugin::PrintForm**>(formVariable);
    auto* rd = form->printer(QStringLiteral("RDprint"));
    auto* notas = form->query(QStringLiteral("Q_Imprime_Nota"));
    // Checked before Abrir, so a form lacking either component fails with no print job begun.
    if (!rd || !notas)
        throw std::runtime_error("formulario sem RDprint ou Q_Imprime_Nota");
    int numero = form->field(QStringLiteral("numero_nota_inicial")).toInt();
    rd->TamanhoQteColunas = 40;
    rd->Abrir();
    rd->Imp(1, 1, form->formName());
    // Row 1 holds the form name, so records start at row 2.
    int linha = 2;
    for (notas->Open(); !notas->Eof(); notas->Next())
        rd->Imp(linha++, 1, QStringLiteral("%1 %2").arg(numero++).arg(notas->Fields()[0]->AsString()));
    rd->Fechar();
    // Written only after Fechar; an exception while printing leaves the starting number unchanged.
    form->setField(QStringLiteral("numero_nota_inicial"), numero);
}

// Unlike the other two routines, this one receives the objects themselves, so one cast is enough.
void notaAvulsa(void* owner, void* printer)
{
    auto* rd = static_cast<textprint::TRDprint*>(printer);
    rd->Abrir();
    rd->Imp(1, 1, static_cast<QWidget*>(owner)->objectName());
    rd->Fechar();
}

// Both arguments are addresses of pointer variables. The dataset belongs to the caller: it is
// rewound with First, not opened here, and is left at its end.
void boletos(void* datasetVariable, void* printerVariable)
{
    auto* titulos = *static_cast<db::Query**>(datasetVariable);
    auto* rd = *static_cast<textprint::TRDprint**>(printerVariable);
    rd->Abrir();
    int linha = 1;
    for (titulos->First(); !titulos->Eof(); titulos->Next())
        rd->Imp(linha++, 1, titulos->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
    rd->Fechar();
}

} // namespace

TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_teste, notaSaida)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_teste, notaAvulsa)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_teste, boletos)

namespace talvo::plugin {

const ExportTable& ownExports()
{
    // Each entry's kind must agree with its export macro above, since B and C both take two void
    // pointers but dereference them differently.
    static const ExportTable table({
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_teste, PrintA, notaSaida),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_teste, PrintB, notaAvulsa),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_teste, PrintC, boletos),
    });
    return table;
}

} // namespace talvo::plugin

namespace talvo::ui {

Library& ownLibrary()
{
    // Built on the first call and shared by later ones, so the returned reference outlives the
    // call.
    static Library library(QStringLiteral("test_print_plugin"));
    return library;
}

} // namespace talvo::ui
