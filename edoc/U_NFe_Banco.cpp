/*
 * Runs the NF-e statements on the session that frame::Data_Base() gives and turns their rows into
 * text records. A note kind (tpnf) is resolved by NFeConsultas, which prefers a registered set of
 * statements to the default one, and the lines are then opened through a local query. The key
 * table has to be filled through insereChave before cabecalhos is called, because the default
 * header statements take their notes from it. dadosNota and informacaoAdicional then work from one
 * header record, and arquivaTexto stores the finished text. The registration map is the only state
 * kept in memory between calls.
 */
#include "edoc/U_NFe_Banco.h"

#include "edoc/U_NFe_Consultas.h"
#include "edoc/U_NFe_Danfe.h"
#include "edoc/U_eDocConferencia.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"

#include <QMap>

#include <stdexcept>

namespace talvo::edoc {

namespace {

// The map is a function-local static, so it exists from the first call on, even when a
// registration runs during another file's static initialization. The language makes only its
// construction thread-safe; later reads and writes need an order kept by the callers.
QMap<QString, ConsultasNFe>& consultasRegistradas()
{
    static QMap<QString, ConsultasNFe> mapa;
    return mapa;
}

// Copies the row under the cursor as text under its column names, so a statement's aliases become
// the keys that the rest of the export reads.
RegistroNFe registroAtual(const db::Query& q)
{
    RegistroNFe r;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field* f = q.Fields()[i];
        r.define(f->FieldName(), f->AsString());
    }
    return r;
}

// Reads the open query to its end and returns the rows detached from it, so the local query of the
// caller can go away. An empty result gives an empty list.
QList<RegistroNFe> todos(db::Query& q)
{
    QList<RegistroNFe> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << registroAtual(q);
    return linhas;
}

// An empty statement marks a kind that is not known. The check throws before a query is opened,
// with the kind in the message.
void exigeConsulta(const QStringList& sql, const QString& tpnf)
{
    if (sql.isEmpty())
        throw std::runtime_error(("Tipo de nota sem consulta de NF-e: " + tpnf).toStdString());
}

} // namespace

// The selection text is used twice: inside the sub-select X, which sums the titles of the note,
// and again for the rows themselves. Keeping it in one string makes the totals and the instalments
// cover the same titles.
QStringList ConsultaTituloNFe()
{
    // The note's titles: linked to its order or to itself, never to another note,
    // of a representative whose commission type is not of composition 'R'.
    const QString selecao = QStringLiteral(
        "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS,"
        " TALVO_FIN.REPRESENTANTE RP, TALVO_FIN.REPRESENTANTE_COMISSAO RC, TALVO_FIN.TIPO_COMISSAO TC"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA"
        "   AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
        "   AND (R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO OR R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"
        "   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA) = NS.SEQUENCIAL_NOTA_SAIDA"
        "   AND RP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"
        "   AND RC.CODIGO_REPRESENTANTE(+) = RP.CODIGO_REPRESENTANTE"
        "   AND TC.CODIGO_TIPO_COMISSAO(+) = RC.CODIGO_TIPO_COMISSAO"
        "   AND NVL(TC.COMPOSICAO, ' ') <> 'R'");
    // X is an aggregate without GROUP BY, so it gives exactly one row and does not multiply the
    // instalments. mid() cuts the leading "  FROM " off the selection so that its table list can
    // follow ESPECIE_COBRANCA; the WHERE comes along with it, which is why the EC condition starts
    // with AND. VDESC is a blank when the discount is zero.
    return {QStringLiteral("SELECT /*PRG #8110*/ :NFAT NFAT,"),
            QStringLiteral("       TO_CHAR(X.VORIG, 'FM999999999999990.00') VORIG,"),
            QStringLiteral("       DECODE(X.VORIG * X.PDESC, 0, ' ', TO_CHAR(X.VORIG * X.PDESC, 'FM999999999999990.00')) VDESC,"),
            QStringLiteral("       TO_CHAR(X.VORIG - X.VORIG * X.PDESC, 'FM999999999999990.00') VLIQ,"),
            QStringLiteral("       T.NUMERO_TITULO NDUP,"),
            QStringLiteral("       TO_CHAR(DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO), 'YYYY-MM-DD') DVENC,"),
            QStringLiteral("       TO_CHAR(T.VALOR * NVL(TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 1), 'FM999999999999990.00') VDUP"),
            QStringLiteral("  FROM (SELECT SUM(T.VALOR * NVL(TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 1)) VORIG,"),
            QStringLiteral("               SUM(NVL(T.DESCONTO, 0) / 100) PDESC"),
            selecao + QStringLiteral(") X,"),
            QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, ") + selecao.mid(QStringLiteral("  FROM ").size()),
            QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"),
            QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO")};
}

// The titles are filled in for "F" and "A" after the choice between registered and default sets,
// so a registered set without titles still gets the standard instalment statement.
ConsultasNFe NFeConsultas(const QString& tpnf)
{
    ConsultasNFe c = consultasRegistradas().contains(tpnf) ? consultasRegistradas().value(tpnf) : ConsultasPadraoNFe(tpnf);
    if (c.titulos.isEmpty() && (tpnf == u"F" || tpnf == u"A"))
        c.titulos = ConsultaTituloNFe();
    return c;
}

void RegistraConsultasNFe(const QString& tpnf, const ConsultasNFe& consultas)
{
    // Without a header the kind goes back to its own statements.
    if (consultas.cabecalho.isEmpty())
        consultasRegistradas().remove(tpnf);
    else
        consultasRegistradas().insert(tpnf, consultas);
}

// Kinds "F", "A" and "DS" join the customer and "DE" the supplier with inner joins, so a note
// without that partner gives no row. "FE", "ES" and "EC" use outer joins and list the note even
// then. Number 1234 of series 1 shows as 000001234 and 001.
QStringList ListaNotaNFe(const QString& tpnf)
{
    if (tpnf == u"F" || tpnf == u"A")
        return {QStringLiteral("SELECT /*PRG #8110*/ TO_CHAR(N.NOTA_SAIDA,'FM000000000') NOTA, LPAD(N.SERIE,3,'0') SERIE,"),
                QStringLiteral("       SUBSTR(C.CODIGO_CLIENTE||' - '||C.RAZAO_SOCIAL,1,40) DESTINATARIO"),
                QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
                QStringLiteral(" WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
                QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA"),
                QStringLiteral(" ORDER BY N.SERIE, N.NOTA_SAIDA")};
    if (tpnf == u"DE")
        return {QStringLiteral("SELECT /*PRG #8110*/ TO_CHAR(N.NOTA_SAIDA,'FM000000000') NOTA, LPAD(N.SERIE,3,'0') SERIE,"),
                QStringLiteral("       SUBSTR(F.CODIGO_FORNECEDOR||' - '||F.RAZAO_SOCIAL,1,40) DESTINATARIO"),
                QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_MAT.FORNECEDOR F"),
                QStringLiteral(" WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"),
                QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA"),
                QStringLiteral(" ORDER BY N.SERIE, N.NOTA_SAIDA")};
    if (tpnf == u"DS")
        return {QStringLiteral("SELECT /*PRG #8110*/ TO_CHAR(N.NOTA_ENTRADA,'FM000000000') NOTA, LPAD(N.SERIE,3,'0') SERIE,"),
                QStringLiteral("       SUBSTR(C.CODIGO_CLIENTE||' - '||C.RAZAO_SOCIAL,1,40) DESTINATARIO"),
                QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_FIN.CLIENTE C"),
                QStringLiteral(" WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
                QStringLiteral("   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"),
                QStringLiteral(" ORDER BY N.SERIE, N.NOTA_ENTRADA")};
    if (tpnf == u"FE" || tpnf == u"ES" || tpnf == u"EC")
        return {QStringLiteral("SELECT /*PRG #8110*/ TO_CHAR(N.NOTA_ENTRADA,'FM000000000') NOTA, LPAD(N.SERIE,3,'0') SERIE,"),
                QStringLiteral("       SUBSTR(E.ID_ENTIDADE||' - '||E.NOME,1,40) DESTINATARIO"),
                QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.FORNECEDOR F, TALVO_VEN.ENTIDADE E"),
                QStringLiteral(" WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR(+)"),
                QStringLiteral("   AND F.ID_ENTIDADE = E.ID_ENTIDADE(+)"),
                QStringLiteral("   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"),
                QStringLiteral(" ORDER BY N.SERIE, N.NOTA_ENTRADA")};
    return {};
}

// The trimmed columns are aliased back to their own names because the fields are read by name
// below.
ParametrosNFe FonteNFeBanco::parametros()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT /*PRG #8110*/ PASTA_DESTINO_NFE, IDENTIFICACAO_AMBIENTE_NFE, TRIM(IP_NFE) IP_NFE,"),
                      QStringLiteral("       TRIM(TO_CHAR(PORTA_NFE)) PORTA_NFE, TIPO_EMISSOR, IMPRIME_DANFE_CONFERENCIA"),
                      QStringLiteral("  FROM TALVO_VEN.PARAMETROS"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(frame::EmpresaAtual().toDouble());
    q.Open();
    ParametrosNFe p;
    p.pastaDestino = q.FieldByName(QStringLiteral("PASTA_DESTINO_NFE"))->AsString();
    p.ambiente = q.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->AsInteger();
    p.ip = q.FieldByName(QStringLiteral("IP_NFE"))->AsString();
    p.porta = q.FieldByName(QStringLiteral("PORTA_NFE"))->AsString();
    p.tipoEmissor = q.FieldByName(QStringLiteral("TIPO_EMISSOR"))->AsInteger();
    p.imprimeDanfe = q.FieldByName(QStringLiteral("IMPRIME_DANFE_CONFERENCIA"))->AsInteger();
    return p;
}

void FonteNFeBanco::limpaChave(int chave)
{
    frame::LimpaClausulaIn(chave);
}

void FonteNFeBanco::insereChave(int chave, const QVariant& valor)
{
    // The key table takes numbers as doubles; sequences and ids come as integers.
    const int tipo = valor.typeId();
    if (tipo == QMetaType::LongLong || tipo == QMetaType::Int || tipo == QMetaType::ULongLong || tipo == QMetaType::UInt)
        frame::InsereClausulaIn(chave, valor.toDouble());
    else
        frame::InsereClausulaIn(chave, valor);
}

// Returns nullopt when the statement finds no row, and throws through exigeConsulta for an unknown
// kind, so a caller can tell a missing note from a wrong kind.
std::optional<NotaRequisitada> FonteNFeBanco::notaRequisitada(const QString& tpnf, qint64 sequencia)
{
    const QStringList sql = ListaNotaNFe(tpnf);
    exigeConsulta(sql, tpnf);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsFloat(static_cast<double>(sequencia));
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return NotaRequisitada{QString::number(sequencia), q.FieldByName(QStringLiteral("NOTA"))->AsString(),
                           q.FieldByName(QStringLiteral("SERIE"))->AsString(),
                           q.FieldByName(QStringLiteral("DESTINATARIO"))->AsString()};
}

// The default header statements have no bind parameter: they select the notes whose sequences
// stand in the key table under key 1. That key must be cleared and filled first, since rows left
// under it would be selected as well.
QList<RegistroNFe> FonteNFeBanco::cabecalhos(const QString& tpnf)
{
    const ConsultasNFe c = NFeConsultas(tpnf);
    exigeConsulta(c.cabecalho, tpnf);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(c.cabecalho);
    q.Open();
    return todos(q);
}

// Takes the note's sequence from the SEQUENCIAL_NOTA column, the alias the default headers share
// for outgoing and incoming notes. The result's own cabecalho is not set here, yet
// informacaoAdicional reads it, so it has to be filled in between.
NotaNFeDados FonteNFeBanco::dadosNota(const QString& tpnf, const RegistroNFe& cabecalho, qint64 nfat)
{
    const ConsultasNFe c = NFeConsultas(tpnf);
    NotaNFeDados d;
    const double seq = cabecalho[QStringLiteral("SEQUENCIAL_NOTA")].toDouble();
    // Runs one statement for the note. An empty statement gives an empty list instead of an error,
    // so a set may leave a part out. NFAT is bound on request only, because the default item and
    // reference statements do not have that parameter.
    auto roda = [&](const QStringList& sql, bool comNfat) {
        if (sql.isEmpty())
            return QList<RegistroNFe>{};
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsFloat(seq);
        if (comNfat)
            q.ParamByName(QStringLiteral("NFAT"))->SetAsFloat(static_cast<double>(nfat));
        q.Open();
        return todos(q);
    };
    d.itens = roda(c.itens, false);
    if (tpnf == u"A" || tpnf == u"DE" || tpnf == u"DS")
        d.referencias = roda(c.referencias, false);
    if (tpnf == u"F" || tpnf == u"A")
        d.titulos = roda(c.titulos, true);
    return d;
}

// Collects the observation rows in the statement's order, each followed by a blank, adds the
// cattle purchase texts for "FE", and leaves the final composition to MontaInformacaoAdicionalNFe
// together with the references.
QString FonteNFeBanco::informacaoAdicional(const QString& tpnf, const NotaNFeDados& nota, int tipoEmissor)
{
    QString texto;
    const ConsultasNFe c = NFeConsultas(tpnf);
    if (!c.informacao.isEmpty()) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(c.informacao);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsFloat(nota.cabecalho[QStringLiteral("SEQUENCIAL_NOTA")].toDouble());
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(nota.cabecalho[QStringLiteral("CODIGO_EMPRESA")].toDouble());
        q.ParamByName(QStringLiteral("TPNF"))->SetAsString(tpnf);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            texto += q.FieldByName(QStringLiteral("OBSERVACAO"))->AsString() + u' ';
    }
    if (tpnf == u"FE") {
        // The producer notes' total and the settlement's payments.
        auto numero = [&](const char* coluna) { return nota.cabecalho[QLatin1String(coluna)].toDouble(); };
        db::Query total;
        total.SetDatabase(&frame::Data_Base());
        total.SQL().setLines(ConsultaTotalNFP());
        total.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsFloat(numero("SEQUENCIAL_NOTA"));
        total.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->SetAsFloat(numero("ID_PROPRIEDADE_RURAL"));
        total.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->SetAsFloat(numero("ID_ORDEM_COMPRA_GADO"));
        total.Open();
        if (!total.Eof())
            texto += total.FieldByName(QStringLiteral("NFP_VALOR_TOTAL"))->AsString();
        db::Query npr;
        npr.SetDatabase(&frame::Data_Base());
        npr.SQL().setLines(ConsultaNPR());
        npr.ParamByName(QStringLiteral("ID_ACERTO"))->SetAsFloat(numero("ID_ACERTO"));
        npr.Open();
        // The heading is written only when there is at least one payment; each row brings its own
        // leading blank and closing semicolon.
        if (!npr.Eof()) {
            texto += QStringLiteral(" Desdobramento da(s) NPR(s).:");
            for (npr.First(); !npr.Eof(); npr.Next())
                texto += npr.FieldByName(QStringLiteral("NPR"))->AsString();
        }
    }
    return MontaInformacaoAdicionalNFe(tpnf, texto, nota.referencias, tipoEmissor);
}

// Keeps one archive row per note: the block counts the rows of the sequence and then inserts or
// updates. Table and key column are joined into the text because identifiers cannot be bound, and
// both come from fixed literals; the sequence and the text are bound. The block itself contains no
// COMMIT.
void FonteNFeBanco::arquivaTexto(const QString& tpnf, const QString& sequencia, const QString& texto)
{
    const bool entrada = ArquivoEntradaNFe(tpnf);
    const QString tabela = entrada ? QStringLiteral("TALVO_MAT.ARQUIVO_TEXTO_NFE_ENTRADA") : QStringLiteral("TALVO_MAT.ARQUIVO_TEXTO_NFE");
    const QString chave = entrada ? QStringLiteral("SEQUENCIAL_NOTA_ENTRADA") : QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("DECLARE /*PRG #8110*/"),
                      QStringLiteral("  V_EXISTE NUMBER;"),
                      QStringLiteral("BEGIN"),
                      QStringLiteral("  SELECT COUNT(*) INTO V_EXISTE FROM ") + tabela + QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :SEQUENCIAL;"),
                      QStringLiteral("  IF V_EXISTE = 0 THEN"),
                      QStringLiteral("    INSERT INTO ") + tabela + QStringLiteral(" (") + chave + QStringLiteral(", NFE, DATA_CRIACAO, USUARIO_CRIACAO)"),
                      QStringLiteral("    VALUES (:SEQUENCIAL, :NOTA, SYSDATE, USER);"),
                      QStringLiteral("  ELSE"),
                      QStringLiteral("    UPDATE ") + tabela + QStringLiteral(" SET NFE = :NOTA, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = USER"),
                      QStringLiteral("     WHERE ") + chave + QStringLiteral(" = :SEQUENCIAL;"),
                      QStringLiteral("  END IF;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(sequencia.toDouble());
    q.ParamByName(QStringLiteral("NOTA"))->SetAsString(texto);
    q.ExecSQL();
}

QString FonteNFeBanco::usuarioBanco()
{
    return frame::UsuarioBanco();
}

QDateTime FonteNFeBanco::dataServidor()
{
    return frame::DataServidor();
}

namespace {

void carrega(report::MemoryDataSource& destino, const QStringList& sql)
{
    carregarLinhas(frame::Data_Base(), destino, sql, {});
}

} // namespace

// Loads three independent sets, notes, items and invoices, each by a statement without parameters.
void FonteNFeBanco::leDanfe(DadosDanfeNFe& dados)
{
    carrega(dados.notas, ConsultaDanfeNotas());
    carrega(dados.itens, ConsultaDanfeItens());
    carrega(dados.faturas, ConsultaDanfeFaturas());
}

// A company without a logo yields a null QImage, which the caller can test with isNull().
QImage FonteNFeBanco::logotipo()
{
    const auto logo = frame::LogotipoEmpresa();
    return logo ? *logo : QImage();
}

} // namespace talvo::edoc
