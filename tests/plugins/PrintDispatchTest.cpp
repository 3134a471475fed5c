// The configured-routine dispatch against an export table of this test's own:
// the test program plays the library whose exports the names select.

#include "frame/PrintDispatch.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/ui/Guard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace talvo;

namespace {

// Written by the layouts in call order. It lives as long as the program, so a test that compares
// it has to clear it first.
std::vector<std::string> calls;

// The kind A argument is the address of the caller's variable, read here as an int: a form of 7 is
// recorded as "invoice:7". A null pointer would be dereferenced.
void invoiceLayout(void* formVariable)
{
    calls.push_back("invoice:" + std::to_string(*static_cast<int*>(formVariable)));
}

void failingLayout(void*)
{
    throw std::runtime_error("A nota possui mais itens do que o formulário permite");
}

// Leaves by exception like failingLayout, but with ui::SilentAbort, which stands for a stop that
// is not reported.
void abortingLayout(void*)
{
    ui::silentAbort();
}

// Records which pointers arrived non-null, so a dropped argument shows in the text: both present
// give "standalone:owner+printer", the owner alone gives "standalone:owner".
void standaloneLayout(void* owner, void* printer)
{
    calls.push_back(std::string("standalone:") + (owner ? "owner" : "") + (printer ? "+printer" : ""));
}

void slipLayout(void* datasetVariable, void* printerVariable)
{
    calls.push_back("slip");
}

} // namespace

// Each macro defines a callable entry point with the given name around a layout. Its letter has to
// agree with the kind in the matching table entry below, since the kind fixes the argument list
// used for the call.
TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_ormelo, invoiceLayout)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_falha, failingLayout)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_aborta, abortingLayout)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_ormelo, standaloneLayout)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_nota_saida_bradesco, slipLayout)

namespace talvo::plugin {

// The table the dispatch searches in this program. The static local is built on the first call and
// keeps its address from then on, so entries handed out stay valid.
const ExportTable& ownExports()
{
    static const ExportTable table({
        TALVO_PRINT_ENTRY(ex_impressao_duplicata_ormelo, PrintA, invoiceLayout),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_falha, PrintA, failingLayout),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_aborta, PrintA, abortingLayout),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_ormelo, PrintB, standaloneLayout),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_nota_saida_bradesco, PrintC, slipLayout),
    });
    return table;
}

} // namespace talvo::plugin

// A lookup succeeds when both the exact name and the kind agree.
// "ex_imprime_boletos_nota_saida_bradesco" is therefore found as PrintC and refused as PrintB.
TEST(PrintDispatch, NameSelectsOnlyAnExportOfTheSameKind)
{
    struct Case {
        const char* name;
        plugin::ExportKind kind;
        bool found;
    } cases[] = {
        {"ex_impressao_duplicata_ormelo", plugin::ExportKind::PrintA, true},
        {"EX_IMPRESSAO_DUPLICATA_ORMELO", plugin::ExportKind::PrintA, false},
        {"ex_impressao_duplicata_ormelo ", plugin::ExportKind::PrintA, false}, // bank column: taken as stored
        {"", plugin::ExportKind::PrintA, false},
        {"ex_impressao_nota_avulsa_ormelo", plugin::ExportKind::PrintA, false}, // kind B under a kind-A family
        {"ex_imprime_boletos_nota_saida_bradesco", plugin::ExportKind::PrintB, false},
        {"ex_imprime_boletos_nota_saida_bradesco", plugin::ExportKind::PrintC, true},
        {"ex_impressão_duplicata_ormelo", plugin::ExportKind::PrintA, false},
        {"dlopen", plugin::ExportKind::PrintA, false},
        {"DBSync", plugin::ExportKind::PrintA, false},
    };
    for (const auto& c : cases) {
        // Assumed found until RotinaImpressao throws. An exception of another type is not caught
        // here and fails the test.
        bool found = true;
        try {
            frame::RotinaImpressao(QString::fromUtf8(c.name), c.kind);
        } catch (const frame::ErroCarregandoDll& e) {
            EXPECT_STREQ(e.what(), "erro tratado");
            found = false;
        }
        EXPECT_EQ(found, c.found) << '"' << c.name << '"';
    }
}

TEST(PrintDispatch, CallsTheRoutineWithTheFamilysArguments)
{
    // Other tests in the same process can have run these layouts already, and their entries would
    // break the comparison of the whole vector.
    calls.clear();
    int form = 7;
    // The dispatch does not trim, so the caller has to; with the two trailing spaces left in, the
    // name would not be found.
    frame::ExecutaImpressaoA(QString("ex_impressao_duplicata_ormelo  ").trimmed(), &form);
    int owner = 0, printer = 0;
    frame::ExecutaImpressaoB("ex_impressao_nota_avulsa_ormelo", &owner, &printer);
    frame::ExecutaImpressaoC("ex_imprime_boletos_nota_saida_bradesco", &owner, &printer);
    EXPECT_EQ(calls, (std::vector<std::string> {"invoice:7", "standalone:owner+printer", "slip"}));
}

TEST(PrintDispatch, LayoutErrorsLeaveTheCallerButNotTheExport)
{
    int form = 1;
    // Through the dispatch the layout's own error and its silent abort reach the caller.
    EXPECT_THROW(frame::ExecutaImpressaoA("ex_impressao_nota_saida_falha", &form), std::runtime_error);
    EXPECT_THROW(frame::ExecutaImpressaoA("ex_impressao_nota_saida_aborta", &form), ui::SilentAbort);

    // Through the C entry point nothing crosses: the error goes to the handler.
    std::string handled;
    // The handler is process-wide and this lambda refers to the local string, so the previous
    // handler is put back before the test ends.
    auto previous = ui::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            handled = ex.what();
        }
    });
    ex_impressao_nota_saida_falha(&form);
    // Called after the failing layout on purpose of order: an abort passed to the handler as a
    // std::exception would overwrite the text in handled, and the last check would fail.
    ex_impressao_nota_saida_aborta(&form);
    ui::setExceptionHandler(previous);
    EXPECT_EQ(handled, "A nota possui mais itens do que o formulário permite");
}
