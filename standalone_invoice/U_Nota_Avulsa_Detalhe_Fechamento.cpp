// Closing, reopening and cancelling a stand-alone invoice from its editor. Closing
// asks the database to validate the note; without divergences the note goes to
// emission ('G'), or straight to issued ('I') when its NF-e is transmitted outside
// the system.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

namespace talvo::standalone_invoice {

namespace {

// Runs one statement or PL/SQL block that returns no rows. The callback binds the parameters after
// the text is set and before execution. The query lives only for this call, and an exception from
// ExecSQL goes on to the caller.
void executa(const QStringList& linhas, const std::function<void(db::Query&)>& parametros)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(linhas);
    parametros(q);
    q.ExecSQL();
}

} // namespace

// Reads the flag from the category of the record the list query stands on, so that query must be
// on the note being edited. A missing category gives false, and only the value 1 counts as true.
// Closing a note asks twice: once to choose the result and once in AutorizaNFeForaSistema.
bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT /*PRG# 4488*/ NFE_TRANSMITIDA_FORA_SISTEMA"),
                      QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO"),
                      QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")});
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        ->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value());
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsInteger() == 1;
}

// One button works in both directions and its caption holds the state: "Fec&har" closes the note,
// and any other caption reopens it. The text is compared with its accelerator mark, here and in
// B_CancelaClick, so a change to the caption must reach both places.
void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick(QObject*)
{
    Manipulador manipulador(*this);
    db::Query& nota = *lista_->Q_Nota_Saida;
    // Read before the validation, which may save the note and ask for the editor to close, because
    // the freight step still needs the key afterwards.
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    if (b_conferir_nota->Caption() == QLatin1String("Fec&har")) {
        // The validation procedure receives only the note's key, so it sees stored data. Values
        // still in the editor must be saved first.
        gravaEMantemEdicao();
        Verifica_Divergencias();
        // Also when the validation closes the editor: the close waits for this handler.
        if (nota.FieldByName(QStringLiteral("FRETE"))->AsFloat() > 0)
            executa({QStringLiteral("BEGIN"), QStringLiteral(" TALVO_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE(:SEQUENCIAL_NOTA);"),
                     QStringLiteral("END;")},
                    [&](db::Query& q) { q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(chave); });
        return;
    }
    if (nota.State() != db::dsEdit)
        nota.Edit();
    // An empty SITUACAO is also one of the two values for which the item editor's basesLiberadas
    // enables the manual tax base boxes.
    nota.FieldByName(QStringLiteral("SITUACAO"))->Clear();
    nota.FieldByName(QStringLiteral("SITUACAO_NOTA"))->SetAsString(QStringLiteral("P"));
    gravaEMantemEdicao();
    AtivaDesativaTela(true);
}

// Validates in the database, counts the divergences and lets ResultadoValidacao choose the
// outcome. If the result closes the editor, both status fields are written and the note is saved.
// Otherwise only SITUACAO_NOTA is written, the note stays in edit and the divergence page is
// shown.
void TF_Nota_Avulsa_Detalhe::Verifica_Divergencias()
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    // Must run before the count below, so that the count reflects this validation and not an
    // earlier one.
    executa({QStringLiteral("BEGIN"), QStringLiteral(" TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:SEQUENCIAL_NOTA);"),
             QStringLiteral("END;")},
            [&](db::Query& q) { q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(chave); });
    qint64 divergencias = 0;
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT /*PRG# 4488*/ COUNT(1) TOTAL"),
                          QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DIVERGENCIA"),
                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")});
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(chave);
        q.Open();
        divergencias = q.FieldByName(QStringLiteral("TOTAL"))->AsLargeInt();
    }
    if (nota.State() != db::dsEdit)
        nota.Edit();
    const ResultadoFechamento r = ResultadoValidacao(divergencias, NFeTrasmitidaForaSistema());
    if (r.fechaEditor) {
        nota.FieldByName(QStringLiteral("SITUACAO"))->SetAsString(r.situacao);
        nota.FieldByName(QStringLiteral("SITUACAO_NOTA"))->SetAsString(r.situacaoNota);
        // The note is saved before its NF-e is marked, so an exception while saving leaves the
        // NF-e row unchanged.
        Grava();
        AutorizaNFeForaSistema();
        fechaAoTerminar();
        return;
    }
    nota.FieldByName(QStringLiteral("SITUACAO_NOTA"))->SetAsString(r.situacaoNota);
    gravaEMantemEdicao();
    // Closed and opened again so that the grid fetches the rows of this note as they stand after
    // the validation.
    Q_Divergencias->Close();
    Q_Divergencias->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    Q_Divergencias->Open();
    AtivaPagina(TabSheet5);
}

// Sets the NF-e row of the note to 'A' when its category transmits outside the system, and does
// nothing otherwise. The row must match key, series, company, number and document type together.
// If none matches, the UPDATE changes nothing and raises no error.
void TF_Nota_Avulsa_Detalhe::AutorizaNFeForaSistema()
{
    if (!NFeTrasmitidaForaSistema())
        return;
    db::Query& nota = *lista_->Q_Nota_Saida;
    executa({QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL"), QStringLiteral("   SET SITUACAO = 'A'"),
             QStringLiteral(" WHERE SEQUENCIAL_NOTA = :SEQUENCIAL_NOTA"), QStringLiteral("   AND SERIE = :SERIE"),
             QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
             QStringLiteral("   AND NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"), QStringLiteral("   AND TIPO_DOCUMENTO   = 1")},
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))
                    ->SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
                q.ParamByName(QStringLiteral("SERIE"))->SetValue(nota.FieldByName(QStringLiteral("SERIE"))->Value());
                q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
                    ->SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
                // The document number comes from NOTA_SAIDA, while SEQUENCIAL_NOTA_SAIDA is the
                // internal key bound above.
                q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))
                    ->SetValue(nota.FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
            });
}

void TF_Nota_Avulsa_Detalhe::B_CancelaClick(QObject*)
{
    Manipulador manipulador(*this);
    if (ui::MessageDlg(QStringLiteral("Deseja Cancelar a Nota Fiscal?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // A note that is still open first goes through the whole closing path, with its save,
    // validation and freight apportionment, before the cancellation.
    if (b_conferir_nota->Caption() == QLatin1String("Fec&har"))
        b_conferir_nota->Click();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select id_nota_fiscal from talvo_mat.nota_saida where sequencial_nota_saida = "
                                     ":sequencial_nota_saida ")});
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    q.Open();
    // Without a stored row there is no NF-e id to cancel, so the handler ends without asking for
    // the editor to close.
    if (q.IsEmpty())
        return;
    cancelarNfeSistema(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger(), frame::DataServidor());
    fechaAoTerminar();
}

// Cancels the NF-e in a single PL/SQL block, which sets the user before calling the cancellation.
// The caller supplies the date, and B_CancelaClick passes the server's time and not the
// workstation's.
void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(int idNotaFiscal, const QDateTime& data_cancelamento)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("BEGIN"),
        QStringLiteral("  TALVO.PKG_TALVO.SET_USUARIO(USER);"),
        QStringLiteral("  talvo_nfe.pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, :justificativa,"),
        QStringLiteral("                                         :data_cancelamento, :motivo_cancelamento,"),
        QStringLiteral("                                         :id_recepcao_fisica, :sequencia_pedido_destino);"),
        QStringLiteral("END;"),
    });
    q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNotaFiscal);
    q.ParamByName(QStringLiteral("reimprime_nota"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("justificativa"))->SetAsString(QStringLiteral("Erro na Digitação da Nota Fiscal"));
    q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsDateTime(data_cancelamento);
    // The block names seven parameters, and these three are bound without content for this kind of
    // cancellation.
    for (const char* vazio : {"motivo_cancelamento", "id_recepcao_fisica", "sequencia_pedido_destino"})
        q.ParamByName(QString::fromLatin1(vazio))->SetAsString(QString());
    try {
        q.ExecSQL();
    } catch (const ui::SilentAbort&) {
        // Caught before the general handler so that it keeps its type. Other exceptions are thrown
        // again as runtime_error with the same text, so callers can't tell them apart by type.
        // Either way the close request below is skipped.
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
    fechaAoTerminar();
}

} // namespace talvo::standalone_invoice
