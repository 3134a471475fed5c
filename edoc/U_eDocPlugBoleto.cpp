/*
 * Chooses how bank slips are produced after invoices are sent, and runs either the local
 * generation or the registration at the service. The queries pass their keys through
 * TALVO.CLAUSULA_IN: 7 holds invoices, 9 outgoing notes, 10 and 12 titles, 13 load lists. The
 * BeforeOpen handlers fill keys 9, 10, 12 and 13, so opening order matters: notes or titles of the
 * tab first, then the slip parameters, then the queries that read the parameter rows. The
 * parameter query's text is altered at each open and has to be restored before the next one.
 * Window, service and printing are reached through replaceable callbacks.
 */
#include "edoc/U_eDocPlugBoleto.h"

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_PermissaoBoleto.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QDateTime>
#include <QThread>

namespace talvo::edoc {

// Ownership goes to the caller and nothing is opened here, so BeforeOpen handlers and parameters
// can still be attached afterwards.
std::unique_ptr<db::Query> consultaNomeada(db::Database* banco, const char* nome, const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(banco);
    q->SQL().setLines(linhas);
    return q;
}

// Closing first makes the following Open run BeforeOpen again, which is where the handlers of this
// class refill their CLAUSULA_IN key and parameters.
void reabreConsulta(db::Query& q)
{
    q.Close();
    q.Open();
}

// Wraps the laser slip statement as inline view T and joins it back to TITULO_RECEBER for the
// columns taken from TRP. The homologation and protest code come from scalar subselects, so a
// title without a match stays in the result with a null there. LPAD turns bank 1 into '001'.
QStringList TextoParametrosPlugBoletoEDoc()
{
    QStringList l;
    l << "SELECT /*PRG# 9070*/ T.SEQUENCIAL_TITULO_RECEBER, TRP.ID_INTEGRACAO_PLUGBOLETO, TRP.NUMERO_TITULO_BANCO,"
      << "       T.SEQ_CONTA_CORRENTE_DEFAULT, T.DESCONTO_ABATIMENTO, T.VALOR_MULTA, T.TIPO_IMPRESSAO_PLUGBOLETO, T.CNPJ,"
      << "       (SELECT H.HOMOLOGADO FROM TALVO_FIN.HOMOLOGACAO_BOLETO H"
      << "         WHERE H.ID_ESPECIE_COBRANCA = TRP.ID_ESPECIE_COBRANCA"
      << "           AND H.SEQUENCIAL_CONTA_CORRENTE = NVL(TRP.SEQ_CONTA_CORRESPONDENTE, TRP.SEQUENCIAL_CONTA_CORRENTE)) \"conta_homologada\","
      << "       T.LOCAL_PAGAMENTO, T.CONTA_CORRENTE_DEFAULT, T.DIGITO_CONTA_CORRENTE_DEFAULT, T.ID_ESPECIE_COBRANCA,"
      << "       LPAD(TO_CHAR(T.CODIGO_BANCO), 3, '0') CODIGO_BANCO, T.CNPJ_CLIENTE, T.EMAIL_FINANCEIRO, T.BAIRRO, T.CEP,"
      << "       T.CIDADE, T.COMPLEMENTO_CEDENTE, T.ENDERECO, 'Brasil' \"SacadoEnderecoPais\", T.UF, T.NOME_CLIENTE,"
      << "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.VALOR, T.ACEITE_COBRANCA, T.DATA_DESCONTO, T.DESCONTO,"
      << "       T.MULTA,"
      << "       (SELECT CA.CODIGO_PROTESTO FROM TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CARTEIRA CA"
      << "         WHERE EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
      << "           AND CA.CODIGO_BANCO = EC.CODIGO_BANCO AND CA.CODIGO_CARTEIRA = EC.CODIGO_CARTEIRA) CODIGO_PROTESTO,"
      << "       T.DIAS_PROTESTO, 'true' \"hibrido\","
      << "       T.CODIGO_EMPRESA, T.NOTA_SAIDA, T.SEQUENCIAL_NOTA_SAIDA, T.CODIGO_CLIENTE_REPRESENTANTE, T.VALOR_DESCONTO,"
      << "       T.DATA_PROTESTO"
      << "  FROM TALVO_FIN.TITULO_RECEBER TRP, (";
    // The inner statement goes in line by line between the parentheses opened above and closed
    // below. It must therefore not end in a semicolon, and its columns have to include each T.
    // name used outside.
    l << finance::TextoBoletoLaser();
    l << ") T"
      << " WHERE TRP.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER";
    return l;
}

// Falls back to the application's shared database when none is given. The handlers and the
// homologation callback capture this, so the object must stay at its address for as long as its
// queries are used.
BoletosPlugBoleto::BoletosPlugBoleto(db::Database* banco) : banco_(banco ? banco : &frame::Data_Base())
{
    // A note qualifies when either its own load list or the master of that list is in key 13, so
    // listing a master brings in the notes of its subordinate lists.
    Q_NotasPlugBoleto = consultaNomeada(banco_, "Q_NotasPlugBoleto",
                                 {"SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA",
                                  "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.ROMANEIO R",
                                  " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO",
                                  "   AND (R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 13)",
                                  "        OR R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 13))",
                                  " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"});
    // Serves the NF-e tab: goes from a single invoice to its titles, whereas the load list query
    // above stops at the outgoing notes.
    Q_NotaSaidaPlugBoleto = consultaNomeada(banco_, "Q_NotaSaidaPlugBoleto",
                                     {"SELECT TR.SEQUENCIAL_TITULO_RECEBER",
                                      "  FROM TALVO_FIN.TITULO_RECEBER TR, TALVO_MAT.NOTA_SAIDA NS",
                                      " WHERE TR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
                                      "   AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                                      " ORDER BY TR.SEQUENCIAL_TITULO_RECEBER"});
    Q_ParametrosPlugBoleto = consultaNomeada(banco_, "Q_ParametrosPlugBoleto", TextoParametrosPlugBoletoEDoc());
    // The tax number is that of the company owning the account: the correspondent account when the
    // title has one, else the title's own account.
    Q_SolicitaPlugBoleto = consultaNomeada(
        banco_, "Q_SolicitaPlugBoleto",
        {"SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO,",
         "       (SELECT E.CGC FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIS.EMPRESA E",
         "         WHERE C.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)",
         "           AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA) CNPJ",
         "  FROM TALVO_FIN.TITULO_RECEBER TR",
         " WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 12)",
         " ORDER BY TR.SEQUENCIAL_TITULO_RECEBER"});
    // The account's own text wins when its flag is 1. If the flag is off or the text is null, NVL
    // falls through to the bank's text. Selecting from DUAL yields one row even when neither
    // exists.
    Q_Obs_Bancos = consultaNomeada(banco_, "Q_Obs_Bancos",
                            {"SELECT NVL((SELECT CC.OBSERVACAO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE CC",
                             "             WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
                             "               AND CC.UTILIZA_OBSERVACAO_BOLETO = 1),",
                             "           (SELECT B.OBSERVACAO_BOLETO FROM TALVO_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO)) OBSERVACAO_BOLETO",
                             "  FROM DUAL"});
    // Kept before the first open, while the text is still free of the block switches and the ORDER
    // BY that Visi puts in. restauraSQLParametrosPlugBoleto depends on this copy.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();

    Q_ParametrosPlugBoleto->BeforeOpen = [this](db::DataSet& d) { Visi(d); };
    Q_NotasPlugBoleto->BeforeOpen = [this](db::DataSet& d) { Q_NotasPlugBoletoBeforeOpen(d); };
    Q_NotaSaidaPlugBoleto->BeforeOpen = [this](db::DataSet& d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
    Q_Obs_Bancos->BeforeOpen = [this](db::DataSet& d) { Q_Obs_BancosBeforeOpen(d); };
    Q_SolicitaPlugBoleto->BeforeOpen = [this](db::DataSet& d) { Q_SolicitaPlugBoletoBeforeOpen(d); };

    // These defaults only forward to the finance module; replacing them lets the flow run without
    // the service.
    enviarBoletos = [](db::DataSet& titulos, db::Query& observacao, finance::MemoPlugBoleto* memo) {
        finance::EnviarBoletosPlugBoleto(titulos, observacao, memo);
    };
    consultarBoleto = [](db::DataSet& titulos, const QString& origem, const QString& modo, const QString& justificativa) {
        finance::ConsultarBoletoPlugBoleto(titulos, origem, modo, justificativa);
    };
    // The order's collection species takes precedence over the note's: order 'CA' with another
    // type on the note gives DUPLICATA 'S'. With neither species found, DECODE falls to 'N'. The
    // outer joins keep an invoice that has no outgoing note, load list or order.
    Q_Documentos_Financeiros = consultaNomeada(
        banco_, "Q_Documentos_Financeiros",
        {"SELECT N.CODIGO_EMPRESA, R.DISTRIBUIR,",
         "       (SELECT COUNT(1) FROM TALVO_VEN.PEDIDO P2, TALVO_FIN.CLIENTE C2, TALVO_FIN.REPRESENTANTE R2,",
         "               TALVO_FIN.REPRESENTANTE_COMISSAO RC2, TALVO_FIN.TIPO_COMISSAO TC2",
         "         WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO",
         "           AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE",
         "           AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE",
         "           AND R2.ID_ENTIDADE = C2.ID_ENTIDADE",
         "           AND RC2.CODIGO_REPRESENTANTE = R2.CODIGO_REPRESENTANTE",
         "           AND TC2.CODIGO_TIPO_COMISSAO = RC2.CODIGO_TIPO_COMISSAO",
         "           AND TC2.COMPOSICAO = 'R') MARCHANT,",
         "       R.SEQUENCIAL_ROMANEIO,",
         "       DECODE(NVL(EP.TIPO, EN.TIPO), 'CA', 'S', 'N') DUPLICATA,",
         "       N.SEQUENCIAL_NOTA_SAIDA, NF.ORIGEM",
         "  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ROMANEIO R, TALVO_VEN.PEDIDO P,",
         "       TALVO_FIN.ESPECIE_COBRANCA EP, TALVO_FIN.ESPECIE_COBRANCA EN",
         " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 7)",
         "   AND N.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL",
         "   AND R.SEQUENCIAL_ROMANEIO(+) = N.SEQUENCIAL_ROMANEIO",
         "   AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO",
         "   AND EP.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA",
         "   AND EN.ID_ESPECIE_COBRANCA(+) = N.ID_ESPECIE_COBRANCA",
         " ORDER BY N.SEQUENCIAL_NOTA_SAIDA DESC"});
    // A new slip window object is built for each call and destroyed on return, so no company or
    // return flag carries over from one run to the next.
    gerarBoletosLocais = [](double empresa, int operacao, bool notaDevolucao) {
        finance::TF_eDocImpressaoBoleto janela;
        janela.Empresa = empresa;
        janela.NotaDevolucao = notaDevolucao;
        janela.SetEnviaBoletoApenasSeNaoExistir(1);
        return janela.GerenciarGeracaoBoleto(static_cast<finance::TOperacaoBoleto>(operacao), true, false);
    };
    // Goes through a callback although the method belongs to this class, so that the check in
    // gerarEnviarBoletos can be replaced separately.
    homologacaoBoletos = [this] { return verificarHomologacaoBoletos(); };
    imprimeBoletoGerado = [](double titulo, bool visualizar) {
        finance::TF_eDocImpressaoBoleto janela;
        janela.ImprimeBoletoGerado(titulo, visualizar);
    };
}

// Defined here because the header only forward-declares db::Query, and unique_ptr needs the
// complete type to delete it.
BoletosPlugBoleto::~BoletosPlugBoleto() = default;

// Key 13 is emptied even when no list callback is set; the query then finds no load list and
// returns no rows instead of those of an earlier run.
void BoletosPlugBoleto::Q_NotasPlugBoletoBeforeOpen(db::DataSet&)
{
    frame::LimpaClausulaIn(13);
    if (romaneiosLista)
        for (double romaneio : romaneiosLista())
            frame::InsereClausulaIn(13, romaneio);
}

// Without a callback the parameter is 0 rather than left over from the previous open.
void BoletosPlugBoleto::Q_NotaSaidaPlugBoletoBeforeOpen(db::DataSet&)
{
    Q_NotaSaidaPlugBoleto->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(notaAtual ? notaAtual() : 0);
}

// Takes bank and account from the row the parameter query stands on at this moment, so the
// observation belongs to that title only and has to be reopened after moving to another. Without a
// row both parameters are null.
void BoletosPlugBoleto::Q_Obs_BancosBeforeOpen(db::DataSet&)
{
    db::Query& p = *Q_ParametrosPlugBoleto;
    const bool linha = p.Active() && !p.IsEmpty();
    Q_Obs_Bancos->ParamByName(QStringLiteral("BANCO"))
        ->SetValue(linha ? p.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value() : QVariant());
    Q_Obs_Bancos->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(linha ? p.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value() : QVariant());
}

// Copies the titles of the open parameter query into key 12. If that query is closed, the key
// stays empty and the consultation finds nothing, so the parameters must not be closed before
// Q_SolicitaPlugBoleto is opened.
void BoletosPlugBoleto::Q_SolicitaPlugBoletoBeforeOpen(db::DataSet&)
{
    frame::LimpaClausulaIn(12);
    db::Query& p = *Q_ParametrosPlugBoleto;
    if (!p.Active())
        return;
    p.First();
    while (!p.Eof()) {
        frame::InsereClausulaIn(12, p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
        p.Next();
    }
    // The walk ends past the last row; going back to the first leaves the shared query on a
    // readable title.
    p.First();
}

// Prepares the parameter statement for the current tab: fills the key its block reads, then leaves
// only that block switched on. It reads the notes or titles query as it stands, so that one must
// have been reopened beforehand; if closed, the key stays empty. On any other tab keys and blocks
// are left untouched.
void BoletosPlugBoleto::Visi(db::DataSet&)
{
    db::Query& q = *Q_ParametrosPlugBoleto;
    const QStringList blocos{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    if (aba() == AbaBoleto::Romaneio) {
        frame::LimpaClausulaIn(9);
        db::Query& n = *Q_NotasPlugBoleto;
        if (n.Active())
            for (n.First(); !n.Eof(); n.Next())
                frame::InsereClausulaIn(9, n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
        // Both blocks are switched off before one is switched on, so the result does not depend on
        // which was active earlier.
        frame::AlternaTrechosSQL(q, blocos, false);
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    } else if (aba() == AbaBoleto::NFe) {
        frame::LimpaClausulaIn(10);
        db::Query& t = *Q_NotaSaidaPlugBoleto;
        if (t.Active())
            for (t.First(); !t.Eof(); t.Next())
                frame::InsereClausulaIn(10, t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
        frame::AlternaTrechosSQL(q, blocos, false);
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-00")}, true);
    }
    // Added at each open, so a second open without restoring the stored text would carry two ORDER
    // BY clauses and be rejected by the database.
    q.SQL().Add(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
    // The base date is today at 00:00, without the clock time.
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// Refreshes only the query that feeds the current tab. Visi reads it when the parameters open, so
// this call goes before restauraSQLParametrosPlugBoleto.
void BoletosPlugBoleto::reabreNotasPlugBoleto()
{
    if (aba() == AbaBoleto::Romaneio)
        reabreConsulta(*Q_NotasPlugBoleto);
    else if (aba() == AbaBoleto::NFe)
        reabreConsulta(*Q_NotaSaidaPlugBoleto);
}

// The designed text has to be back before Open, because opening triggers Visi, which edits the
// text again. Used both for the first load and to reread titles after numbering.
void BoletosPlugBoleto::restauraSQLParametrosPlugBoleto()
{
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->Open();
}

void BoletosPlugBoleto::fechaConsultasPlugBoleto()
{
    Q_SolicitaPlugBoleto->Close();
    Q_ParametrosPlugBoleto->Close();
    Q_NotasPlugBoleto->Close();
    Q_NotaSaidaPlugBoleto->Close();
    Q_Obs_Bancos->Close();
}

// Finds the route from the default account of the first parameter row. An account with an
// ID_CONTA_PLUGBOLETO gives 'PG' whatever its own type is. As a side effect the tab's query and
// the parameters are reopened and stay open, and key 9 or 10 is refilled.
QString BoletosPlugBoleto::tipoRemessaContaPadrao()
{
    reabreNotasPlugBoleto();
    restauraSQLParametrosPlugBoleto();
    db::Query& p = *Q_ParametrosPlugBoleto;
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({"SELECT DECODE(CC.ID_CONTA_PLUGBOLETO, NULL, CC.TIPO_REMESSA, 'PG') TIPO_REMESSA",
                      "  FROM TALVO_FIN.CONTA_CORRENTE CC",
                      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CC"});
    // With no title the parameter is null, the comparison matches no account, and the method ends
    // at the "SM" default. A blank type ends there as well, because of the trim.
    q.ParamByName(QStringLiteral("SEQ_CC"))
        ->SetValue(p.IsEmpty() ? QVariant() : p.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    q.Open();
    const QString tipo = q.IsEmpty() ? QString() : q.Fields()[0]->AsString().trimmed();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// Runs the numbering procedure for one title. No number comes back from it, so the caller must
// reopen the parameters to see the result. Failures are returned as translated text instead of
// thrown, which lets the caller's loop go on with the next title.
QString BoletosPlugBoleto::geraNossoNumeroTitulo(qint32 titulo)
{
    const bool propria = !banco_->InTransaction();
    try {
        if (propria)
            banco_->StartTransaction();
        db::Query q;
        q.SetDatabase(banco_);
        q.SQL().setLines({"BEGIN", "  talvo_fin.pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber => :p_sequencial_titulo_receber);",
                          "END;"});
        q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsInteger(titulo);
        q.ExecSQL();
        banco_->Commit();
        return QString();
    } catch (const std::exception& e) {
        // the title then goes to the service without a bank number
        if (banco_->InTransaction())
            banco_->Rollback();
        return frame::TraduzMensagem(QString::fromUtf8(e.what()));
    }
}

// Registers the titles of the current tab in a fixed order: load, number those lacking a bank
// number, reload, send, print, clean up. Numbering works in one of two modes chosen by
// numeraCadaTituloSemNumero.
void BoletosPlugBoleto::incluirBoletosPlugBoleto()
{
    reabreNotasPlugBoleto();
    restauraSQLParametrosPlugBoleto();
    db::Query& p = *Q_ParametrosPlugBoleto;
    // A bank number counts as missing when it is null or just a dot; an actual number such as
    // "123" is left alone.
    auto semNumero = [&p] {
        const db::Field* f = p.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
        return f->IsNull() || f->AsString().trimmed() == QLatin1String(".");
    };
    if (numeraCadaTituloSemNumero) {
        // The keys are gathered first, so the query is not being walked while the procedure runs
        // and commits title by title.
        std::vector<qint32> titulos;
        for (p.First(); !p.Eof(); p.Next())
            if (semNumero())
                titulos.push_back(p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger());
        for (qint32 t : titulos) {
            const QString erro = geraNossoNumeroTitulo(t);
            if (!erro.isEmpty() && exibirLog)
                exibirLog(QStringLiteral("Falha ao gerar o nosso número do título ") + QString::number(t) + QStringLiteral(": ") + erro,
                          QColor(Qt::red));
        }
        // The open rows still show the old empty numbers; rereading is needed before the send.
        // When nothing was missing, the extra round trip is spared.
        if (!titulos.empty())
            restauraSQLParametrosPlugBoleto();
    } else if (!p.IsEmpty()) {
        // In this mode the first row alone decides. If it lacks a number, the procedure is called
        // for each title loaded, including those already numbered; if it has one, no title is
        // numbered. Error texts are not shown here.
        p.First();
        const QString numero = p.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->AsString().trimmed();
        if (p.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->IsNull() || numero == QLatin1String(".")) {
            std::vector<qint32> titulos;
            for (p.First(); !p.Eof(); p.Next())
                titulos.push_back(p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger());
            for (qint32 t : titulos)
                geraNossoNumeroTitulo(t);
            restauraSQLParametrosPlugBoleto();
        }
    }
    if (exibirLog)
        exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), QColor(Qt::black));
    if (cursorOcupado)
        cursorOcupado(true);
    // Passes the sender's messages on to the window's log. It lives on the stack and is valid only
    // during the call below, with dono set beforehand.
    struct Memo : finance::MemoPlugBoleto {
        BoletosPlugBoleto* dono;
        void EscreveMensagem(const QString& texto, const QColor& cor) override
        {
            if (dono->exibirLog)
                dono->exibirLog(texto, cor);
        }
    } memo;
    memo.dono = this;
    try {
        // The numbering checks may have left the query on another row or at the end.
        p.First();
        enviarBoletos(p, *Q_Obs_Bancos, &memo);
    } catch (...) {
        // The busy cursor must not remain after a failure; the exception then goes on to the
        // caller.
        if (cursorOcupado)
            cursorOcupado(false);
        throw;
    }
    // Blocks the calling thread for 150 ms between the send and the consultation, with the busy
    // cursor still on.
    QThread::msleep(150);
    if (cursorOcupado)
        cursorOcupado(false);
    imprimeBoletoPlugBoleto();
    // Comes after printing, because the consultation query fills key 12 from the open parameters
    // and selects by it.
    for (int chave : {9, 10, 12, 13})
        frame::LimpaClausulaIn(chave);
    fechaConsultasPlugBoleto();
}

// Opening the query loads the titles of the still open parameters through key 12. All of them are
// handed to the consultation, but only the first is shown, which is the lowest title sequence
// given the query's ordering.
void BoletosPlugBoleto::imprimeBoletoPlugBoleto()
{
    reabreConsulta(*Q_SolicitaPlugBoleto);
    db::Query& s = *Q_SolicitaPlugBoleto;
    if (s.IsEmpty())
        return;
    consultarBoleto(s, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    s.First();
    imprimeBoletoGerado(s.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat(), true);
}

// True only for the value 1. A null parameter becomes 0, and a company without a parameter row
// also gives false.
bool BoletosPlugBoleto::devolucaoEntradaBoleto(double codigoEmpresa)
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({"SELECT NVL(DEVOLUCAO_ENTRADA_BOLETO ,0) DEVOLUCAO_ENTRADA_BOLETO",
                      "  FROM TALVO_MAT.PARAMETRO_MATERIAIS",
                      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsInteger() == 1;
}

// Rereads the selection so the situations reflect the send just done, then branches by route. "SM"
// goes to local generation, "PM", "PA" and "PG" to registration; any other type does nothing.
void BoletosPlugBoleto::gerenciarBoletosAposEnvio(db::Query& selecao)
{
    reabreConsulta(selecao);
    const QString tipo = tipoRemessaContaPadrao();
    if (tipo == QLatin1String("SM")) {
        selecao.First();
        // FindField lets selections without this column through as "no line". Only the first row
        // is looked at: a filled digitable line there gives operation 1, otherwise 0.
        const bool linha = !selecao.IsEmpty() && selecao.FindField(QStringLiteral("LINHA_DIGITAVEL"))
                           && !selecao.FieldByName(QStringLiteral("LINHA_DIGITAVEL"))->AsString().trimmed().isEmpty();
        gerarEnviarBoletos(selecao, linha ? 1 : 0, tipo);
    } else if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA") || tipo == QLatin1String("PG")) {
        incluirBoletosPlugBoleto();
    }
}

// Turns the selection into key 7 (invoices), then into key 9 (their outgoing notes), and calls the
// local generation when the route is "SM". Standard exceptions end as a red log line and do not
// reach the caller.
void BoletosPlugBoleto::gerarEnviarBoletos(db::Query& selecao, int operacao, QString tipo)
{
    auto log = [this](const QString& t, const QColor& c) {
        if (exibirLog)
            exibirLog(t, c);
    };
    try {
        // asked before key 9 is filled: the route's look-up refills it with the list's notes
        if (tipo.isNull())
            tipo = tipoRemessaContaPadrao();
        selecao.First();
        const double empresa = selecao.IsEmpty() ? 0 : selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        const bool devolucaoGera = devolucaoEntradaBoleto(empresa);
        frame::LimpaClausulaIn(7);
        QString origem;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            origem = selecao.FieldByName(QStringLiteral("ORIGEM"))->AsString().trimmed();
            // Only situations beginning with 'A' go into key 7; the other rows are passed over.
            if (!selecao.FieldByName(QStringLiteral("SITUACAO"))->AsString().startsWith(QLatin1Char('A')))
                continue;
            // With the return rule on, a note of origin "DE" enters only if the company parameter
            // is 1. Other origins always pass, and with the rule off so does "DE".
            if (!regraDevolucaoEntrada || origem != QLatin1String("DE") || devolucaoGera)
                frame::InsereClausulaIn(7, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
        }
        db::Query& d = *Q_Documentos_Financeiros;
        // Must be opened after key 7 is complete, since its statement selects the invoices from
        // that key.
        reabreConsulta(d);
        frame::LimpaClausulaIn(9);
        bool algum = false;
        // Documents marked 'S' stay out of key 9. If all of them are marked, algum remains false
        // and no generation is started.
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("DUPLICATA"))->AsString() != QLatin1String("S")) {
                frame::InsereClausulaIn(9, d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
                algum = true;
            }
        // Shared by the normal end and the failure path, so that the generation step leaves
        // neither key filled for a later query.
        auto limpa = [] {
            frame::LimpaClausulaIn(7);
            frame::LimpaClausulaIn(9);
        };
        if (algum && tipo == QLatin1String("SM")) {
            try {
                d.First();
                const double empresaDoc = d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
                const bool notaDevolucao = regraDevolucaoEntrada && origem == QLatin1String("DE") && devolucaoGera;
                // An entry return overrides the operation passed in: with 0 or 1 from the caller,
                // 2 is used.
                const int op = notaDevolucao ? 2 : operacao;
                log(QString(), QColor(Qt::black));
                // The check reads the invoices in key 7, so it has to run before the keys are
                // cleared. If it refuses, nothing is generated and no line is logged here.
                if (homologacaoBoletos()) {
                    log(QStringLiteral("Iniciando geração e envio dos Boletos..."), QColor(Qt::black));
                    if (gerarBoletosLocais(empresaDoc, op, notaDevolucao))
                        log(QStringLiteral("Geração dos Boletos Concluída..."), QColor(Qt::darkGreen));
                    else
                        log(QStringLiteral("Falha no Envio dos Boletos!"), QColor(Qt::red));
                }
            } catch (...) {
                limpa();
                throw;
            }
        }
        limpa();
    } catch (const std::exception& e) {
        log(frame::TraduzMensagem(QString::fromUtf8(e.what())), QColor(Qt::red));
    }
}

// Needs key 7 filled by the caller. Titles are grouped so each combination of species, account and
// authorisation is checked once; the account is the correspondent one, else the title's, else the
// bank's.
bool BoletosPlugBoleto::verificarHomologacaoBoletos()
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({" select tr.* ",
                      "      , cc.numero_conta || '-' || cc.digito conta ",
                      "   from (select tr.id_especie_cobranca,",
                      "                nvl(tr.seq_conta_correspondente, nvl(tr.sequencial_conta_corrente, bc.sequencial_conta_corrente)) sequencial_conta_corrente,",
                      "                tr.supplier_codigo_autorizacao",
                      "           from talvo_fin.titulo_receber tr, talvo_fin.relacionamento_titulo_receber rt,",
                      "                talvo_mat.nota_saida n, talvo_fin.banco bc",
                      "          where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber",
                      "            and rt.sequencial_nota_saida = n.sequencial_nota_saida",
                      "            and n.id_nota_fiscal in (select numero from talvo.clausula_in where chave = 7)",
                      "            and tr.codigo_banco = bc.codigo_banco",
                      "          group by tr.id_especie_cobranca,",
                      "                   nvl(tr.seq_conta_correspondente, nvl(tr.sequencial_conta_corrente, bc.sequencial_conta_corrente)),",
                      "                   tr.supplier_codigo_autorizacao) tr,",
                      "        talvo_fin.conta_corrente cc",
                      "  where cc.sequencial_conta_corrente(+) = tr.sequencial_conta_corrente"});
    q.Open();
    // No titles at all is a separate case, decided by the homologadoSemTitulos switch and not by
    // the loop below.
    if (q.IsEmpty())
        return homologadoSemTitulos;
    for (q.First(); !q.Eof(); q.Next()) {
        // Groups with a supplier authorisation code need no homologation. If all groups carry one,
        // the result is true without any check.
        if (!q.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO"))->AsString().trimmed().isEmpty())
            continue;
        // The first refusal ends the loop, so the remaining groups are not checked.
        if (!frame::VerificaHomologacaoBoleto(q.FieldByName(QStringLiteral("CONTA"))->AsString(), true,
                                              q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat(),
                                              q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsFloat()))
            return false;
    }
    return true;
}

// Counts titles without a settlement date among the notes in key 9, which the caller must have
// filled. Notes with no titles also count zero and give true.
bool BoletosPlugBoleto::titulosBaixados()
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({"SELECT COUNT(1) FROM TALVO_FIN.TITULO_RECEBER TR, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
                      " WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER",
                      "   AND RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 9)",
                      "   AND TR.DATA_BAIXA IS NULL"});
    q.Open();
    // COUNT returns one row even when nothing matches, so the field can be read without an empty
    // check.
    return q.Fields()[0]->AsInteger() == 0;
}

} // namespace talvo::edoc
