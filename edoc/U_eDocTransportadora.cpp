/*
 * Queues e-mail notifications to carriers about their load lists. A first pass over the selection
 * stages the authorised note ids and remembers, for each load list, the note and company that
 * stand for it. A joined query then gives the notes of those lists in list order, and one loop
 * gathers them into batches, merges each batch into the carrier's template and inserts one
 * TALVO.NOTIFICACAO row per address. The steps share the session of frame::Data_Base() and the
 * staging key 15, so the first pass must finish before the joined query opens.
 */
#include "edoc/U_eDocTransportadora.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"

#include <QMap>
#include <QRegularExpression>

#include <memory>

namespace talvo::edoc {

namespace {

// Hands back a query bound to the shared session but still closed; the caller sets its parameters
// and opens or executes it. The unique_ptr frees it on every way out, the early return included.
std::unique_ptr<db::Query> consulta(const QStringList& sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

// The mark is escaped so that its characters match literally, and letter case is ignored, so a
// template may write a mark in capitals. A text without the mark comes back unchanged.
QString troca(QString texto, const QString& marca, const QString& valor)
{
    return texto.replace(QRegularExpression(QRegularExpression::escape(marca), QRegularExpression::CaseInsensitiveOption),
                         valor);
}

// Going through qint64 drops the fraction and keeps plain digits: 1234567.0 gives 1234567, where
// QString::number on the double itself would give 1.23457e+06.
QString numero(double v) { return QString::number(qint64(v)); }

// Stands for one load list: the note id that goes into CHAVE and the company that supplies the
// sender. The zeros are what QMap::value returns for a list without an entry.
struct NotaDoRomaneio {
    double idNotaFiscal = 0;
    double codigoEmpresa = 0;
};

} // namespace

void EnviarEmailTransportadora(db::Query& selecao, const std::function<void(const QString&, const QColor&)>& log,
                               const AnexosTransportadora& anexos)
{
    const QColor preto(Qt::black);
    // Key 15 appears here, in InsereClausulaIn and as a literal in the joined query; the three
    // must agree or the query picks up other ids.
    frame::LimpaClausulaIn(15);
    // The notice of a load list names its own first authorised note, not the selection's last row.
    QMap<qint64, NotaDoRomaneio> notaDoRomaneio;
    auto romaneioDaNota = consulta({QStringLiteral("SELECT NS.SEQUENCIAL_ROMANEIO FROM TALVO_MAT.NOTA_SAIDA NS"),
                                    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL")});
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // Notes in any other situation are neither staged nor able to represent a list, so a list
        // with no chosen note in situation A gets no notice through this selection.
        if (selecao.FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A"))
            continue;
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        frame::InsereClausulaIn(15, id);
        romaneioDaNota->Close();
        romaneioDaNota->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(id);
        romaneioDaNota->Open();
        const qint64 romaneio = qint64(romaneioDaNota->Fields()[0]->AsFloat());
        // Later notes of the same list do not replace the entry: if notes 501 and 502 both belong
        // to list 7 and 501 comes first, list 7 keeps 501 and its company.
        if (!romaneioDaNota->Eof() && !notaDoRomaneio.contains(romaneio))
            notaDoRomaneio.insert(romaneio, {id, selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()});
    }

    // The inner select goes from the staged notes to their lists, and the outer one back to the
    // notes of those lists, chosen or not: one staged note of a 12-note list brings 12 rows. The
    // ORDER BY is essential, because the loop below detects the end of a list by a change of
    // SEQUENCIAL_ROMANEIO between neighbouring rows.
    auto Q_Transportadora = consulta({
        QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, E.E_MAIL,"),
        QStringLiteral("       NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, N.DATA_EMISSAO, N.CHAVE_ACESSO, NS.PESO_BRUTO,"),
        QStringLiteral("       N.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL"),
        QStringLiteral("  FROM TALVO_VEN.TRANSPORTADORA T, TALVO_NFE.NOTA_FISCAL N, TALVO_MAT.NOTA_SAIDA NS,"),
        QStringLiteral("       TALVO_VEN.ROMANEIO R, TALVO_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"),
        QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = T.ID_ENTIDADE"),
        QStringLiteral("   AND T.ENVIAR_EMAIL_TRANSPORTADORA = 1"),
        QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO IN (SELECT NS2.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("                                   FROM TALVO_MAT.NOTA_SAIDA NS2"),
        QStringLiteral("                                  WHERE NS2.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN"),
        QStringLiteral("                                                                WHERE CHAVE = 15))"),
        QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA")});
    Q_Transportadora->Open();
    // No carrier here wants a notice, so the function leaves before logging even the start
    // message.
    if (Q_Transportadora->Eof())
        return;
    log(QStringLiteral("Enviando e-mail para Transportadora ..."), preto);

    auto qryAutoTexto = consulta({QStringLiteral("SELECT AT.ASSUNTO, AT.MENSAGEM, AT.ID_PROCESSO_NOTIFICACAO"),
                                  QStringLiteral("  FROM TALVO.AUTO_TEXTO AT"),
                                  QStringLiteral(" WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO")});
    // DISTINCT keeps an address stored twice for the carrier from getting the same notice twice.
    // The company comes from the list's representative note and supplies the sender.
    auto Q_DadosEmailTransp = consulta({
        QStringLiteral("SELECT DISTINCT EE.EMAIL DESTINO, EMP.MAIL_FATURAMENTO_SAIDA REMETENTE, EMP.RAZAO_SOCIAL"),
        QStringLiteral("  FROM TALVO_VEN.TRANSPORTADORA T, TALVO_VEN.ENTIDADE_EMAIL EE, TALVO_FIS.EMPRESA EMP"),
        QStringLiteral(" WHERE EE.ID_ENTIDADE = T.ID_ENTIDADE"),
        QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("   AND EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // Inserting with ENVIADO 0 only queues the message. The COMMIT inside the block makes each row
    // permanent by itself, so a failure at a later address does not take back earlier ones.
    auto Q_InserirNotificacao = consulta({
        QStringLiteral("BEGIN"),
        QStringLiteral("  INSERT INTO TALVO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"),
        QStringLiteral("         TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
        QStringLiteral("  VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), :TIPO, :REMETENTE,"),
        QStringLiteral("         :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA);"),
        QStringLiteral("  COMMIT;"), QStringLiteral("END;")});

    // Zero means that no batch is open; the next row then loads the template, the addresses and
    // the company name.
    double romaneio = 0;
    double transportadora = 0;
    int n = 0;
    QString lista;
    QStringList chaves;
    QString assunto;
    QString mensagem;
    NotaDoRomaneio nota;
    const QString crlf = QStringLiteral("\r\n");
    while (!Q_Transportadora->Eof()) {
        auto campo = [&](const char* nome) { return Q_Transportadora->FieldByName(QString::fromLatin1(nome)); };
        if (romaneio == 0) {
            // Everything taken from the row for the subject and body is resolved now, while the
            // cursor is on the batch's first row; by the time the batch is sent it has moved on.
            nota = notaDoRomaneio.value(qint64(campo("SEQUENCIAL_ROMANEIO")->AsFloat()));
            qryAutoTexto->Close();
            qryAutoTexto->ParamByName(QStringLiteral("ID_AUTO_TEXTO"))->SetAsFloat(campo("ID_AUTO_TEXTO")->AsFloat());
            qryAutoTexto->Open();
            Q_DadosEmailTransp->Close();
            Q_DadosEmailTransp->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
                ->SetAsFloat(campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat());
            Q_DadosEmailTransp->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(nota.codigoEmpresa);
            Q_DadosEmailTransp->Open();
            // Without addresses this query has no row to name the company, but then the batch ends
            // in the log message below and no text is used.
            const QString empresa = Q_DadosEmailTransp->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
            auto marcas = [&](QString t) {
                t = troca(t, QStringLiteral("<placa_veiculo>"), campo("PLACA_VEICULO")->AsString());
                t = troca(t, QStringLiteral("<sequencial_romaneio>"), campo("SEQUENCIAL_ROMANEIO")->AsString());
                t = troca(t, QStringLiteral("<razao_social_empresa>"), empresa);
                return troca(t, QStringLiteral("<razao_social_transportadora>"), campo("RAZAO_SOCIAL")->AsString());
            };
            assunto = marcas(qryAutoTexto->FieldByName(QStringLiteral("ASSUNTO"))->AsString());
            mensagem = marcas(qryAutoTexto->FieldByName(QStringLiteral("MENSAGEM"))->AsString());
        }
        lista += QStringLiteral("     Pedido: ") + campo("SEQUENCIAL_PEDIDO")->AsString() + crlf
                 + QStringLiteral("     Nota: ") + campo("NOTA_SAIDA")->AsString() + crlf + QStringLiteral("     Data: ")
                 + format::FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DATA_EMISSAO")->AsDateTime()) + crlf
                 + QStringLiteral("     Chave de Acesso: ") + campo("CHAVE_ACESSO")->AsString() + crlf
                 + QStringLiteral("     Peso Bruto: ") + campo("PESO_BRUTO")->AsString() + QStringLiteral(" Kg ") + crlf
                 + QStringLiteral("     Valor Total: R$ ") + campo("VALOR_TOTAL")->AsString() + crlf + crlf;
        chaves << campo("CHAVE_ACESSO")->AsString();
        // Kept in variables because Next() moves the cursor to another list or past the end before
        // the comparison and the log lines need them.
        romaneio = campo("SEQUENCIAL_ROMANEIO")->AsFloat();
        transportadora = campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
        ++n;
        Q_Transportadora->Next();
        const bool mesmoRomaneio =
            !Q_Transportadora->Eof() && Q_Transportadora->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat() == romaneio;
        // A batch closes at ten notes or at the end of its list. A list of 23 notes gives batches
        // of 10, 10 and 3, the first two ending in CONTINUE...; one of exactly 20 gives two, and
        // the second has no such mark.
        if (mesmoRomaneio && n < 10)
            continue;
        if (mesmoRomaneio)
            lista += QStringLiteral("CONTINUE...");
        n = 0;
        // The list mark is filled last, since its text is complete only now; mensagem already has
        // the other marks replaced.
        const QString texto = troca(mensagem, QStringLiteral("<lista_dados_notas>"), lista);
        if (qryAutoTexto->Eof()) {
            log(QStringLiteral("Texto de E-mail da Transportadora (") + numero(transportadora) + QStringLiteral(") não configurado!"),
                preto);
        } else if (Q_DadosEmailTransp->Eof()) {
            log(QStringLiteral("Nenhum e-mail da Transportadora (") + numero(transportadora) + QStringLiteral(") configurado!"),
                preto);
        } else {
            // One inserted address is enough for the closing log line of this batch.
            bool enviou = false;
            for (Q_DadosEmailTransp->First(); !Q_DadosEmailTransp->Eof(); Q_DadosEmailTransp->Next()) {
                const qint64 id = frame::ProximoValorSequencia(QStringLiteral("TALVO.SQ_NOTIFICACAO"));
                // The try is inside the address loop, so an error is logged and the next address
                // still gets its turn.
                try {
                    auto p = [&](const char* nome) { return Q_InserirNotificacao->ParamByName(QString::fromLatin1(nome)); };
                    p("ID_NOTIFICACAO")->SetAsFloat(double(id));
                    p("ID_PROCESSO_NOTIFICACAO")
                        ->SetAsFloat(qryAutoTexto->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))->AsFloat());
                    p("TIPO")->SetAsString(QStringLiteral("E"));
                    p("REMETENTE")->SetAsString(Q_DadosEmailTransp->FieldByName(QStringLiteral("REMETENTE"))->AsString());
                    p("DESTINATARIO")->SetAsString(Q_DadosEmailTransp->FieldByName(QStringLiteral("DESTINO"))->AsString());
                    p("ASSUNTO")->SetAsString(assunto);
                    p("TABELA")->SetAsString(QStringLiteral("TALVO_NFE.NOTA_FISCAL"));
                    p("CHAVE")->SetAsString(numero(nota.idNotaFiscal));
                    p("CODIGO_EMPRESA")->SetAsFloat(nota.codigoEmpresa);
                    p("MENSAGEM")->SetAsMemo(texto);
                    Q_InserirNotificacao->ExecSQL();
                    enviou = true;
                    // Runs after the insert, so the notification row already exists when files are
                    // attached to its id.
                    if (anexos)
                        anexos(id, chaves);
                } catch (const std::exception&) {
                    log(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), preto);
                }
            }
            if (enviou)
                log(QStringLiteral("E-mail do Romaneio (") + numero(romaneio) + QStringLiteral(") enviado para Transportadora (")
                        + numero(transportadora) + QStringLiteral(")."),
                    preto);
        }
        // Also reset when the same list goes on, so its next batch reloads the template and starts
        // with an empty list and no keys.
        romaneio = 0;
        lista.clear();
        chaves.clear();
    }
    log(QStringLiteral("Envio de email para Transportadora finalizado."), preto);
}

} // namespace talvo::edoc
