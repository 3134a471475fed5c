/*
 * Supplies the NF-e text generator with data adjusted for one company, environment and note.
 * lerParametrosVendasTX2NFe fills the parameters, FonteTX2NFeNativa is built from them, and
 * montarTX2NFe runs the generator over that source. The overrides take the base class's lines and
 * blank or drop some of them, or stop the send when a payment is refused. Parameters must
 * therefore be read for the same note before the source is created, because the overrides do not
 * read them again.
 */
#include "edoc/native/U_eDoc_Nativo_NFeTX2.h"

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocServicos.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

namespace talvo::edoc::nativo {

namespace {

const QColor kVermelho(255, 0, 0);

// A null connection stands for the application's shared database, so each query here can be given
// the optional pointer.
db::Database* bancoDe(db::Database* banco)
{
    return banco ? banco : &frame::Data_Base();
}

// The referenced-document keys already written for the note.
const int kChaveReferencias = 33;

} // namespace

// Reduces an environment label to its capital initial: " homologação" gives "H". A blank label
// counts as "P".
QString letraAmbiente(const QString& rotulo)
{
    const QString r = rotulo.trimmed();
    return r.isEmpty() ? QStringLiteral("P") : r.left(1).toUpper();
}

// The printer name is passed on only when a preference exists and its mode is neither 0 nor 1. A
// mode of 2 returns the name; the other cases return an empty string.
QString impressoraEdoc(bool existePreferencia, int utilizaImpressaoEdoc, const QString& impressora)
{
    if (!existePreferencia || utilizaImpressaoEdoc == 0 || utilizaImpressaoEdoc == 1)
        return {};
    return impressora;
}

// Sets only the two company flags and leaves the other parameters as they were. The joins are
// inner, so a note whose company has no sales parameters gives no row, and both flags become
// false.
void lerParametrosVendasTX2NFe(ParametrosTX2NFe& p, int idNota, db::Database* banco)
{
    db::Query q;
    q.SetDatabase(bancoDe(banco));
    q.SQL().setLines({QStringLiteral("SELECT P.NAO_ENVIAR_TRANSP_OP_INTERMUN, E.TIPO_PESSOA"),
                      QStringLiteral("  FROM TALVO_VEN.PARAMETROS P, TALVO_FIS.EMPRESA E, TALVO_NFE.NOTA_FISCAL N"),
                      QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
                      QStringLiteral("   AND P.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
                      QStringLiteral("   AND N.ID_NOTA_FISCAL = :NOTA")});
    q.ParamByName(QStringLiteral("NOTA"))->SetAsInteger(idNota);
    q.Open();
    p.naoEnviaTransp = !q.Eof() && q.Fields()[0]->AsInteger() == 1;
    p.pessoaFisica = !q.Eof() && q.Fields()[1]->AsString().trimmed() == QLatin1String("F");
}

FonteTX2NFeNativa::FonteTX2NFeNativa(const ParametrosTX2NFe& parametros, db::Database* banco)
    : FonteTX2NFeBanco(banco)
    , parametros_(parametros)
    , bancoNativo_(banco)
{
    impressora = parametros.impressora;
    ambiente = parametros.ambiente;
}

// Technical note 2020.005, version 1.20, for the note's model, environment and company, in
// force on the server's date.
bool FonteTX2NFeNativa::hashEmVigor(int idNota)
{
    // The date comes from the database server, not from the workstation clock, so all stations
    // switch on the same day.
    db::Query q;
    q.SetDatabase(bancoDe(bancoNativo_));
    q.SQL().setLines({QStringLiteral("SELECT N.CODIGO_EMPRESA, SYSDATE AGORA FROM TALVO_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :NOTA")});
    q.ParamByName(QStringLiteral("NOTA"))->SetAsInteger(idNota);
    q.Open();
    if (q.Eof())
        return false;
    const QDate vigencia = consultaDataVigenciaNotaTecnica(QStringLiteral("2020.005"), modeloDocumentoNFe(idNota, bancoNativo_),
                                                           parametros_.ambiente, 1.20, q.Fields()[0]->AsFloat(), bancoNativo_);
    // The first day counts as in force, because the comparison includes equality. An invalid date,
    // which is how no known start would appear, counts as not in force.
    return vigencia.isValid() && vigencia <= q.Fields()[1]->AsDateTime().date();
}

// Takes the base header and sets unwanted values to null. Labels stay in place, so nomes and
// valores keep matching positions.
std::vector<LinhaTX2> FonteTX2NFeNativa::cabecalho(int idNota)
{
    std::vector<LinhaTX2> r = FonteTX2NFeBanco::cabecalho(idNota);
    // The carrier block is cut by position, from CNPJ_X04 to UF_X24 with both ends included: at
    // positions 100 and 108 the length is 108 - 100 + 1 = 9. A label inserted between them in the
    // shared list is blanked as well.
    const QStringList& rotulos = rotulosCabecalhoNFe();
    QStringList nulos;
    // Operations between municipalities may go without their carrier.
    if (parametros_.naoEnviaTransp)
        nulos << rotulos.mid(rotulos.indexOf(QStringLiteral("CNPJ_X04")),
                             rotulos.indexOf(QStringLiteral("UF_X24")) - rotulos.indexOf(QStringLiteral("CNPJ_X04")) + 1);
    // The emptiness test comes first and spares the queries of hashEmVigor when there is no header
    // to change.
    if (!r.empty() && !hashEmVigor(idNota))
        nulos << QStringLiteral("idCSRT_ZD08") << QStringLiteral("hashCSRT_ZD09");
    // The index of each name is used directly, so a label added to nulos must exist in every
    // header line.
    for (LinhaTX2& l : r)
        for (const QString& nome : nulos)
            l.valores[l.nomes.indexOf(nome)] = QVariant();
    return r;
}

bool FonteTX2NFeNativa::emitentePessoaFisica(int)
{
    // The note id is ignored: the answer was read with the parameters, so one source object serves
    // only notes of the company those were read for.
    return parametros_.pessoaFisica;
}

// Every reference row of the nine queries, in their order; a key already written (under key
// 33 of the key table) is left out.
std::vector<LinhaTX2> FonteTX2NFeNativa::referenciadas(int idNota)
{
    db::Database* banco = bancoDe(bancoNativo_);
    {
        // Rows left under this key by an earlier run would make this note's references look
        // already written, so they are deleted before the first lookup.
        db::Query limpa;
        limpa.SetDatabase(banco);
        limpa.SQL().setLines({QStringLiteral("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = :CHAVE")});
        limpa.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(kChaveReferencias);
        limpa.ExecSQL();
    }
    std::vector<LinhaTX2> r;
    for (LinhaTX2& l : FonteTX2NFeBanco::referenciadas(idNota)) {
        // Two labels can carry the referenced key, and the second is tried only when the first is
        // absent. A line with neither has no key to compare.
        int i = l.nomes.indexOf(QStringLiteral("refNFe_BA02"));
        if (i < 0)
            i = l.nomes.indexOf(QStringLiteral("refNFe_B13"));
        const QString chave = i < 0 ? QString() : l.valores.value(i).toString().trimmed();
        // With keys A, B, A the first two are inserted and kept, and the third is found and
        // dropped, so the first occurrence wins. Lines without a key skip the check and are all
        // kept.
        if (!chave.isEmpty()) {
            db::Query existe;
            existe.SetDatabase(banco);
            existe.SQL().setLines(
                {QStringLiteral("SELECT 1 FROM TALVO.CLAUSULA_IN WHERE CHAVE = :CHAVE AND CARACTER = :REFERENCIA")});
            existe.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(kChaveReferencias);
            existe.ParamByName(QStringLiteral("REFERENCIA"))->SetAsString(chave);
            existe.Open();
            if (!existe.Eof())
                continue;
            db::Query insere;
            insere.SetDatabase(banco);
            insere.SQL().setLines({QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (:CHAVE, :REFERENCIA)")});
            insere.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(kChaveReferencias);
            insere.ParamByName(QStringLiteral("REFERENCIA"))->SetAsString(chave);
            insere.ExecSQL();
        }
        // Moving is possible because the list being walked is a temporary that ends with the loop.
        r.push_back(std::move(l));
    }
    return r;
}

// A payment code the authority does not take yet: the note goes back to typing and the send
// stops without a message box (the line in red tells why).
QString FonteTX2NFeNativa::escreverPagamento(QStringList& alvo, int idNota)
{
    // The returned text is the refusal reason; an empty one means the payment was written.
    return gerarPagamentoTX2NFe(bancoNativo_, alvo, idNota, parametros_.ambiente);
}

void FonteTX2NFeNativa::pagamento(QStringList& alvo, int idNota)
{
    const QString erro = escreverPagamento(alvo, idNota);
    if (erro.isEmpty())
        return;
    // The log line and the status change must come before the Abort, which ends the send at this
    // point. Both callbacks are optional, but the Abort happens with or without them.
    if (exibirLog)
        exibirLog(erro, kVermelho);
    if (setarDigitacao)
        setarDigitacao(idNota);
    ui::Abort();
}

void montarTX2NFe(FonteTX2NFeNativa& fonte, TNFe& nfe)
{
    // The lambda holds fonte by reference and looks up exibirLog at each message, so the callback
    // may be unset, in which case messages are dropped.
    gerarTX2NFe(fonte, nfe, [&fonte](const QString& t) {
        if (fonte.exibirLog)
            fonte.exibirLog(t, QColor(0, 0, 0));
    });
}

// Returns true while the shipment list still has orders that hold it back. A failed query is
// logged in red and gives false, the same value as nothing pending.
bool verificarRemessaContaOrdem(int sequencialRomaneio, db::Database* banco,
                                const std::function<void(const QString&, const QColor&)>& exibirLog)
{
    try {
        db::Query q;
        q.SetDatabase(bancoDe(banco));
        // Counts orders, other than those with status C or R, whose category demands the
        // acquirer's key and where that key or the list's closing date is missing. One order
        // without its key among three gives 1, hence true. The inner join means an order with no
        // acquirer row is not counted.
        q.SQL().setLines({QStringLiteral("SELECT COUNT(*) PENDENTES"),
                          QStringLiteral("  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.CATEGORIA_PEDIDO C,"),
                          QStringLiteral("       TALVO_VEN.NOTA_VENDA_ADQUIRENTE A, TALVO_VEN.ROMANEIO R"),
                          QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                          QStringLiteral("   AND NVL(P.SITUACAO, 'A') NOT IN ('C', 'R')"),
                          QStringLiteral("   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
                          QStringLiteral("   AND NVL(C.EXIGIR_CHAVE_ADIQUIRENTE_ROMAN, 0) = 1"),
                          QStringLiteral("   AND A.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
                          QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
                          QStringLiteral("   AND (A.CHAVE_ACESSO_NOTA_VENDA IS NULL OR R.DATA_FECHAMENTO_REMESSA IS NULL)")});
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencialRomaneio);
        q.Open();
        return !q.Eof() && q.Fields()[0]->AsInteger() > 0;
    } catch (const std::exception& e) {
        if (exibirLog)
            exibirLog(frame::TraduzMensagem(QString::fromUtf8(e.what())), kVermelho);
        return false;
    }
}

} // namespace talvo::edoc::nativo
