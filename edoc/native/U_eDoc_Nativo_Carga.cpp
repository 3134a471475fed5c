// The load tab's utilities in the native window: the CT-e trip and MDF-e of the load the
// user moves to, the Excel export of the load grid and the commitment term of the loads
// of the marked notes.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocServicos.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QTabWidget>

namespace talvo::edoc {

using namespace nativo;

// Runs on every move in the load grid, so it leaves early on an empty set or when the load is the
// one already handled.
void TF_eDoc_Nativo::Q_RomaneioAfterScroll(db::DataSet& DataSet)
{
    if (!DataSet.Active() || DataSet.IsEmpty())
        return;
    const int romaneio = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger();
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    // Stored before the two lookups, so that another scroll event on the same load returns above
    // instead of querying again.
    v_sequencial_romaneio_selecionado = romaneio;
    verificaViagemRomaneio(romaneio);
    verificarMDFeViagem(romaneio, 0);
}

// Looks up the trip of a load. Without a row, the trip id and its load number keep their previous
// values; v_sequencial_romaneio_viagem tells which load the stored trip belongs to.
void TF_eDoc_Nativo::verificaViagemRomaneio(int sequencial_romaneio)
{
    Q_VerificaFat_NFe_CTe->Close();
    Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_VerificaFat_NFe_CTe->Open();
    if (Q_VerificaFat_NFe_CTe->IsEmpty())
        return;
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsInteger();
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

void TF_eDoc_Nativo::habilitaEdoc_Nfe_Cte(int sequencial_romaneio)
{
    Q_Viagem->Close();
    // Q_Viagem borrows the text of Q_ViagemCteNfe. The text must be in place before the parameter
    // is set, since the parameter belongs to the new statement.
    Q_Viagem->SQL().setLines(Q_ViagemCteNfe->SQL().lines());
    Q_Viagem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_Viagem->Open();
    // This shows the tab when the load has a trip; it does not hide it otherwise.
    if (!Q_Viagem->IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetViagem), true);
}

void TF_eDoc_Nativo::btnExportaRomaneioExcelClick(QObject*)
{
    if (temLinhas(Q_Romaneio))
        frame::ExportaGridExcel(DBTVRomaneio);
}

// Replaces the ids under key 1 with the notes marked in the load grid. The query is returned as it
// stands, not opened here.
db::Query* TF_eDoc_Nativo::selecionarNFeRomaneio()
{
    frame::LimpaClausulaIn(1);
    lerMarcas(DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), 1);
    return Q_NFeSelecionada;
}

void TF_eDoc_Nativo::btnTermoCompromissoClick(QObject*)
{
    // Opened once and then reused, with the company of the query active at that first click, or
    // null when there is none.
    if (!Q_ParametrosVendas->Active()) {
        db::Query* ativa = queryAtiva();
        Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            ->SetValue(ativa ? ativa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value() : QVariant());
        Q_ParametrosVendas->Open();
    }
    // No parameter row and an empty document id both end in the same warning.
    const db::Field* modelo = Q_ParametrosVendas->IsEmpty() ? nullptr : Q_ParametrosVendas->FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"));
    if (!modelo || modelo->IsNull()) {
        avisar(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais "
                              "aba Faturamento. Verifique!"));
        ui::Abort();
    }
    const double documento = modelo->AsFloat();
    // Called for its effect on key 1, which the statement below reads, so it must come first.
    selecionarNFeRomaneio();
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // DISTINCT prints a load once even when several of its notes are marked, and notes without a
    // load are dropped.
    q.SQL().setLines({QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO SEQUENCIAL_ROMANEIO "),
                      QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS"),
                      QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"),
                      QStringLiteral(" ORDER BY 1")});
    q.Open();
    QStringList romaneios;
    for (; !q.Eof(); q.Next())
        romaneios << q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    if (romaneios.isEmpty())
        return;
    // The printing window comes from a factory set elsewhere. An empty factory is reported as an
    // error instead of being called.
    if (!criarImpressaoDocumento)
        throw ErroManager(QStringLiteral("Impressão de documentos não disponível."));
    std::unique_ptr<ImpressaoDocumento> janela = criarImpressaoDocumento();
    // The loads travel as one parameter, one number per line: loads 12 and 15 arrive as 12, a line
    // break, then 15.
    janela->ImprimeDocumentoSemTela(documento, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneios.join(QStringLiteral("\r\n"))}});
}

} // namespace talvo::edoc
