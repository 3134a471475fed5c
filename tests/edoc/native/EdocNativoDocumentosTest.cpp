// The native window's Documents and Certificates buttons over the demo's notes: the
// registration route, every selected note under key 7, the per-plant trade bills reaching
// the library's export with the notes under key 0, the pallet voucher of the last note,
// the transport documents' key 16 and the certificate window once per note.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocDocumentos.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "edoc/native/U_eDoc_Nativo_Viagem.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plugin/PrintForm.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;

namespace {

// What the stand-in trade-bill routine saw when it was called.
struct ChamadaDuplicata {
    QString forma;
    QString sql;
    QStringList chave0;
    bool consultas = false;
    QString romaneio;
};
std::vector<ChamadaDuplicata> chamadasDuplicata;

void duplicataOstrova(void* variavel)
{
    auto* forma = *static_cast<plugin::PrintForm**>(variavel);
    ChamadaDuplicata c;
    c.forma = forma->formName();
    c.sql = forma->field(QStringLiteral("sql_impressao_duplicata")).toString();
    c.consultas = forma->query(QStringLiteral("Q_Impressao_Duplicata")) && forma->query(QStringLiteral("Q_VerificaMarchant"))
                  && forma->query(QStringLiteral("Q_DuplicataSemTitulo")) && forma->textFile(QStringLiteral("F"));
    if (db::Query* nota = forma->query(QStringLiteral("Q_Nota_Fiscal")))
        c.romaneio = nota->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 0 ORDER BY numero")});
    q.Open();
    for (; !q.Eof(); q.Next())
        c.chave0 << q.Fields()[0]->AsString();
    chamadasDuplicata.push_back(c);
}

} // namespace

namespace talvo::plugin {

// This program's library exports: one trade-bill routine of the plants' names.
const ExportTable& ownExports()
{
    static const ExportTable tabela({ExportEntry{"ex_impressao_duplicata_ostrova", ExportKind::PrintA,
                                                 reinterpret_cast<void*>(&duplicataOstrova), nullptr}});
    return tabela;
}

} // namespace talvo::plugin
