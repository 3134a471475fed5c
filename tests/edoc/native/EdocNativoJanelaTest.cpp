// The native document window over the demo database: its lists, creation and show.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QComboBox>
#include <QSettings>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::EdocNativo;

TEST_F(EdocNativo, EveryListOpensOverTheSchema)
{
    TF_eDoc_Nativo& w = janela();
    for (db::Query* q : {w.Q_NFe, w.Q_Romaneio, w.Q_OrdemCompra, w.Q_Cte, w.Q_Viagem, w.Q_NFSe, w.Q_MDFe, w.Q_NotasDestinadas,
                         w.Q_Parametros, w.Q_ParametrosVendas, w.Q_UsuarioPreferencias, w.Q_NFeSelecionada,
                         w.Q_CTeSelecionado, w.Q_MDFeSelecionado, w.Q_Observacoes}) {
        SCOPED_TRACE(q->objectName().toStdString());
        EXPECT_NO_THROW({
            q->Close();
            for (int i = 0; i < q->Params().Count(); ++i)
                q->Params()[i]->SetValue(0);
            q->Open();
        });
    }
}
