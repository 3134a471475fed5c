// The freight bills list: filter, the commands each state allows, delete, cancel,
// return to pending, issue and release, and the save rules.

#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "plugins/common/ExportMacros.h"
#include "tests/invoicing/FreteFixture.h"

#include <vector>

namespace {

// A configured freight bill routine: the window variable, read back through it.
std::vector<QString> rotinaChamadas;

void rotinaCtrc(void* variavel)
{
    auto* janela = *static_cast<talvo::invoicing::TF_Fretes_CTRC**>(variavel);
    rotinaChamadas.push_back(QStringLiteral("%1 fretes").arg(janela->DBGrid1->SelectedRows().Count()));
}

} // namespace

TALVO_PRINT_EXPORT_A(ex_impressao_ctrc_teste, rotinaCtrc)

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable table({TALVO_PRINT_ENTRY(ex_impressao_ctrc_teste, PrintA, rotinaCtrc)});
    return table;
}

} // namespace talvo::plugin

namespace talvo::test {
namespace {

using invoicing::TF_Fretes_CTRC;
using ui::testing::ScriptedAnswerer;

class FretesCTRC : public FreteFixture {
protected:
    // The list over the plant with every state ticked.
    std::unique_ptr<TF_Fretes_CTRC> lista(bool todos = true)
    {
        auto l = std::make_unique<TF_Fretes_CTRC>();
        l->show();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        if (todos) {
            l->cbImpressos->setChecked(true);
            l->cbCancelados->setChecked(true);
            l->FiltrarTipo();
        }
        return l;
    }

    static void seleciona(TF_Fretes_CTRC& l, std::initializer_list<int> ids)
    {
        l.DBGrid1->SelectedRows().Clear();
        for (int id : ids) {
            ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", id)) << id;
            l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
};

TEST_F(FretesCTRC, ListShowsTheTicksStatesOfTheCompanyToday)
{
    auto l = lista(false);
    EXPECT_EQ(l->windowTitle(), "Conhecimento de Transportes Rodoviário de Cargas");
    EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "1,4");
    l->cbImpressos->setChecked(true);
    l->FiltrarTipo();
    EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "1,2,4,5");
    l->cbPendentes->setChecked(false);
    l->cbImpressos->setChecked(false);
    l->FiltrarTipo();
    EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
