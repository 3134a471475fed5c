// The NFS-e family of the native window: RPS batches, resolve, discard and mail go to the
// document manager's NFS-e service, which passes them to the city.

#include "edoc/native/U_eDoc_Nativo_NFSe.h"

#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocTX2Banco.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFe.h"
#include "framework/CodificaURL.h"
#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QRegularExpression>
#include <QTextEdit>

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

// The three lookups that read a note's state ask for this one field list, so converterRetornoNFSe
// can read each of their answers the same way. A change here reaches all of them; buscarHandleNFSe
// asks for its own single field.
const QString kCampos = QStringLiteral(
    "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// Joins of the header queries: the note, its service items, the outgoing note, the company,
// its city by postal code, the recipient entity and the company's NF-e parameters.
const QStringList kJuncoes{
    QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_NFE.ITEM_NOTA I, TALVO_MAT.ITEM_NOTA_SERVICO S,"),
    QStringLiteral("       TALVO_MAT.NOTA_SAIDA NS, TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CI,"),
    QStringLiteral("       TALVO_VEN.ENTIDADE EN, TALVO_NFE.PARAMETROS P"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    QStringLiteral("   AND I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
    QStringLiteral("   AND S.ID_ITEM_NOTA = I.ID_ITEM_NOTA"),
    QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
    QStringLiteral("   AND CE.CEP = E.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE"),
    QStringLiteral("   AND EN.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA(+)"),
};

// Each service item's tax is rounded to cents before the sum, so the total equals the items'
// rounded values added up. Two items with a base of 10.10 at 0.65% give 0.07 + 0.07 = 0.14, while
// rounding once over 20.20 would give 0.13. PIS and COFINS use their own base, the other three the
// item's total value. The placeholders are the column aliases, which differ between the two
// layouts.
const QString kImpostos = QStringLiteral(
    "SUM(ROUND(S.BASE_CALCULO_PIS * S.ALIQUOTA_PERCENTUAL_PIS / 100, 2)) \"%1\","
    " SUM(ROUND(S.BASE_CALCULO_COFINS * S.ALIQUOTA_PERCENTUAL_COFINS / 100, 2)) \"%2\","
    " SUM(ROUND(S.VALOR_TOTAL * S.CSLL / 100, 2)) \"%3\", SUM(ROUND(S.VALOR_TOTAL * S.IRRF / 100, 2)) \"%4\","
    " SUM(ROUND(S.VALOR_TOTAL * S.INSS / 100, 2)) \"%5\",");

// Builds the header query of the general layout. The quoted aliases keep their case in Oracle and
// become the tag names in the text, so renaming one changes what is sent. The last column repeats
// the note's id without an alias; it is the key that adicionarCamposTX2 leaves out by default, so
// new tags go before it.
QStringList sqlTagsNFSe()
{
    // The joins give one row per service item and the grouping folds them into a single row per
    // note. Quantities and taxes are summed, while description, unit price and ISS rate take the
    // MAX over the items.
    QStringList s{
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO \"NumeroRps\", NF.SERIE \"SerieRps\", NF.DATA_EMISSAO \"DataEmissao\","),
        // 1 isento de ISS, 2 imune, 3 não incidência no município, 4 não tributável, 5 retido,
        // 6 tributável dentro do município, 7 tributável fora do município
        QStringLiteral("       6 \"TipoTributacao\", CI.CODIGO_MUNICIPIO_IBGE \"CodigoCidadePrestacao\","),
        QStringLiteral("       NF.NOME_DEST \"RazaoSocialTomador\", NF.LOGRADOURO_DEST \"EnderecoTomador\","),
        QStringLiteral("       NF.NUMERO_DEST \"NumeroTomador\", NF.MUNICIPIO_DEST \"DescricaoCidadeTomador\","),
        QStringLiteral("       NF.CODIGO_MUNICIPIO_DEST \"CodigoCidadeTomador\", NF.UF_DEST \"UfTomador\", NF.PAIS_DEST \"PaisTomador\","),
        QStringLiteral("       NF.TELEFONE_DEST \"TelefoneTomador\", NF.CEP_DEST \"CepTomador\", NF.BAIRRO_DEST \"BairroTomador\","),
        QStringLiteral("       NF.CNPJ_CPF_DEST \"CpfCnpjTomador\", NF.INSCRICAO_ESTADUAL_DEST \"InscricaoEstadualTomador\","),
        QStringLiteral("       DECODE(E.IDENTIFICACAO_AMBIENTE_NFE, 2, '555555', E.INSCRICAO_MUNICIPAL) \"InscricaoMunicipalPrestador\","),
        QStringLiteral("       E.RAZAO_SOCIAL \"razaoSocialPrestador\", NS.CODIGO_ATIVIDADE_SERVICO \"CodigoTributacaoMunicipio\","),
        QStringLiteral("       EN.INSCRICAO_MUNICIPAL \"InscricaoMunicipalTomador\","),
        QStringLiteral("       ") + kImpostos.arg(QStringLiteral("ValorPis"), QStringLiteral("ValorCofins"), QStringLiteral("ValorCsll"),
                                                 QStringLiteral("ValorIr"), QStringLiteral("ValorInss")),
        QStringLiteral("       SUM(S.QUANTIDADE) \"QuantidadeServicos\", MAX(I.DESCRICAO) \"DiscriminacaoServico\","),
        QStringLiteral("       MAX(S.VALOR_UNITARIO) \"ValorUnitarioServico\", MAX(S.ALIQUOTA_ISSQN_NFE) \"AliquotaISS\","),
        QStringLiteral("       2 \"IssRetido\", NF.ID_NOTA_FISCAL \"idIntegracao\","),
        QStringLiteral("       :DADOS_IMPRESSAO || '|Observacao=' || NS.OBSERVACOES_CORPO \"dadosimpressao\", NF.ID_NOTA_FISCAL"),
    };
    // The shared joins end inside the WHERE clause, so what follows must continue with AND before
    // the GROUP BY.
    s << kJuncoes;
    // Oracle demands that a selected column outside an aggregate also stand in the GROUP BY.
    // Whoever adds a plain column to the SELECT above must add it here too, or the query fails
    // when it is opened.
    s << QStringLiteral("   AND UPPER(E.CIDADE) <> :CIDADE_LAYOUT")
      << QStringLiteral(" GROUP BY NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, CI.CODIGO_MUNICIPIO_IBGE,")
      << QStringLiteral("       NF.NOME_DEST, NF.LOGRADOURO_DEST, NF.NUMERO_DEST, NF.MUNICIPIO_DEST, NF.CODIGO_MUNICIPIO_DEST, NF.UF_DEST,")
      << QStringLiteral("       NF.PAIS_DEST, NF.TELEFONE_DEST, NF.CEP_DEST, NF.BAIRRO_DEST, NF.CNPJ_CPF_DEST, NF.INSCRICAO_ESTADUAL_DEST,")
      << QStringLiteral("       E.IDENTIFICACAO_AMBIENTE_NFE, E.INSCRICAO_MUNICIPAL, E.RAZAO_SOCIAL, NS.CODIGO_ATIVIDADE_SERVICO,")
      << QStringLiteral("       EN.INSCRICAO_MUNICIPAL, NS.OBSERVACOES_CORPO");
    return s;
}

// The same header for the city with its own layout: other tag names, some fixed values, and the
// natural-person or company type of the recipient. It shares joins and tax sums with sqlTagsNFSe,
// and its last column is again the key that is not sent.
QStringList sqlTagsNFSeQuixela()
{
    QStringList s{
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO \"Numerort\", NF.SERIE \"codigoseriert\", NF.DATA_EMISSAO \"DataEmissaoRT\","),
        QStringLiteral("       0 \"NumeroNfd\", NF.SERIE \"CodSerieDocumento\", MAX(S.CODIGO_NATUREZA_OPERACAO) \"CodNaturezaOperacao\","),
        QStringLiteral("       CI.CODIGO_MUNICIPIO_IBGE \"CodigoCidade\","),
        QStringLiteral("       DECODE(E.IDENTIFICACAO_AMBIENTE_NFE, 2, '555555', E.INSCRICAO_MUNICIPAL) \"InscricaoMunicipalEmissor\","),
        QStringLiteral("       NF.DATA_EMISSAO \"DataEmissao\", NF.NOME_DEST \"RazaoTomador\", NF.NOME_DEST \"NomeFantasiaTomador\","),
        QStringLiteral("       NF.LOGRADOURO_DEST \"EnderecoTomador\", NF.NUMERO_DEST \"NumeroEnderecoTomador\","),
        QStringLiteral("       NF.MUNICIPIO_DEST \"CidadeTomador\", NF.UF_DEST \"EstadoTomador\", NF.PAIS_DEST \"PaisTomador\","),
        QStringLiteral("       NF.TELEFONE_DEST \"FoneTomador\", NF.TELEFONE_DEST \"FaxTomador\", NF.CEP_DEST \"CepTomador\","),
        QStringLiteral("       NF.BAIRRO_DEST \"BairroTomador\", E.EMAIL_FINANCEIRO \"EmailTomador\", NF.TIPO_DEST \"tppessoa\","),
        QStringLiteral("       NF.CNPJ_CPF_DEST \"CpfCnpjTomador\", NF.INSCRICAO_ESTADUAL_DEST \"InscricaoEstadualTomador\","),
        QStringLiteral("       EN.INSCRICAO_MUNICIPAL \"InscricaoMunicipalTomador\", NS.OBSERVACOES_CORPO \"Observacao\","),
        QStringLiteral("       NULL \"RazaoTransportadora\", NULL \"CpfCnpjTransportadora\", NULL \"EnderecoTransportadora\","),
        QStringLiteral("       ") + kImpostos.arg(QStringLiteral("Pis"), QStringLiteral("Cofins"), QStringLiteral("Csll"),
                                                 QStringLiteral("Irrf"), QStringLiteral("Inss")),
        QStringLiteral("       NULL \"DescDeducoesConstrucao\", 0 \"TotalDeducoesConstrucao\", 'True' \"TributadoNoMunicipio\","),
        QStringLiteral("       :DADOS_IMPRESSAO \"DADOSIMPRESSAO\", NF.ID_NOTA_FISCAL \"idIntegracao\", NF.ID_NOTA_FISCAL"),
    };
    s << kJuncoes;
    // The equality here is the counterpart of the inequality in sqlTagsNFSe. For a given company
    // and layout name at most one of the two queries returns a row, so the wrong query yields no
    // tags instead of tags in the wrong layout.
    s << QStringLiteral("   AND UPPER(E.CIDADE) = :CIDADE_LAYOUT")
      << QStringLiteral(" GROUP BY NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, CI.CODIGO_MUNICIPIO_IBGE,")
      << QStringLiteral("       E.IDENTIFICACAO_AMBIENTE_NFE, E.INSCRICAO_MUNICIPAL, NF.NOME_DEST, NF.LOGRADOURO_DEST, NF.NUMERO_DEST,")
      << QStringLiteral("       NF.MUNICIPIO_DEST, NF.UF_DEST, NF.PAIS_DEST, NF.TELEFONE_DEST, NF.CEP_DEST, NF.BAIRRO_DEST,")
      << QStringLiteral("       E.EMAIL_FINANCEIRO, NF.TIPO_DEST, NF.CNPJ_CPF_DEST, NF.INSCRICAO_ESTADUAL_DEST, EN.INSCRICAO_MUNICIPAL,")
      << QStringLiteral("       NS.OBSERVACOES_CORPO");
    return s;
}

// Folds all receivable titles of the note into one text of name=value parts split by '|'. One
// title shows its due date; several show 'Parcelado', so titles of 100 and 50 give
// ValorTotalLiquido=150 and DataVencimentoFatura=Parcelado. Because of the GROUP BY, a note
// without titles returns no row at all, where a bare aggregate would return one row; gerarNFSe
// tests for that.
const QStringList kDadosImpressaoNFSe{
    QStringLiteral("SELECT 'NumeroFatura=' || MAX(T.NUMERO_TITULO) || '|ValorTotalLiquido=' || SUM(NVL(T.VALOR, 0))"),
    QStringLiteral("       || '|DataVencimentoFatura=' || DECODE(COUNT(*), 1, TO_CHAR(MAX(T.DATA_VENCIMENTO)), 'Parcelado')"),
    QStringLiteral("       || '|PrestacaoServ=xxxxx' || '|ValorExtenso=' || TRIM(TALVO.EXTENSO(SUM(NVL(T.VALOR, 0))))"),
    QStringLiteral("       || '|EndCobranca=' || NVL(MAX(C.ENDERECO_COBRANCA), MAX(C.ENDERECO)) DADOSIMPRESSAO"),
    QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,"),
    QStringLiteral("       TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
    QStringLiteral("   AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
    QStringLiteral(" GROUP BY NS.SEQUENCIAL_NOTA_SAIDA"),
};

// One row per title in order of due date. COUNT(*) OVER () repeats the total number of rows on
// each of them, so the first row already tells whether the note is paid in instalments.
const QStringList kFaturaNFSe{
    QStringLiteral("SELECT T.VALOR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, COUNT(*) OVER () CONT"),
    QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,"),
    QStringLiteral("       TALVO_FIN.TITULO_RECEBER T"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
    QStringLiteral("   AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
};

// One row per service item, in item order. Unlike the header queries it has no trailing key
// column: each column is a tag to be sent.
const QStringList kItensNFSeQuixela{
    QStringLiteral("SELECT I.QUANTIDADE \"Quantidade\", I.DESCRICAO \"Descricao\", NS.CODIGO_ATIVIDADE_SERVICO \"Codatividade\","),
    QStringLiteral("       I.VALOR_UNITARIO \"ValorUnitario\", S.ALIQUOTA_ISSQN_NFE \"Aliquota\", 'False' \"ImpostoRetido\""),
    QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_NFE.ITEM_NOTA I, TALVO_MAT.ITEM_NOTA_SERVICO S, TALVO_MAT.NOTA_SAIDA NS"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"),
    QStringLiteral("   AND S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND I.ID_ITEM_NOTA = S.ID_ITEM_NOTA"),
    QStringLiteral(" ORDER BY S.SEQUENCIAL_ITEM_NOTA_SERVICO"),
};

// The parameters table is joined without an outer mark, so a company with no parameter row gets no
// addresses, just like a recipient with no 'FA' address. The GROUP BY removes repeated rows, which
// would otherwise mean repeated mails.
const QStringList kEmail{
    QStringLiteral("SELECT EE.ID_ENTIDADE, EE.EMAIL, EE.TIPO_MAIL, EE.ID_CLIENTE_MAIL, P.EMAIL_REMETENTE"),
    QStringLiteral("  FROM TALVO_VEN.ENTIDADE_EMAIL EE, TALVO_NFE.PARAMETROS P"),
    QStringLiteral(" WHERE EE.ID_ENTIDADE = :ID_ENTIDADE AND EE.TIPO_MAIL = 'FA'"),
    QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral(" GROUP BY EE.ID_ENTIDADE, EE.EMAIL, EE.TIPO_MAIL, EE.ID_CLIENTE_MAIL, P.EMAIL_REMETENTE"),
    QStringLiteral(" ORDER BY EE.EMAIL"),
};

// A row as name=value lines by the rules of the other builders, the values as the fields'
// text; `semChave` leaves out the last column.
void adicionarCamposTX2(QStringList& alvo, db::Query& q, bool semChave = true)
{
    // With semChave the loop stops one column short, so a query of 30 columns gives at most 29
    // lines. A query without a key column must pass false or it loses its last tag.
    const int n = q.FieldCount() - (semChave ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        db::Field* f = q.Fields()[i];
        // A null column gives no line at all, not a line with an empty value. The same goes for a
        // text for which valorTX2 returns nothing.
        if (f->IsNull())
            continue;
        if (const auto v = valorTX2(f->AsString()))
            alvo << f->FieldName() + u'=' + *v;
    }
}

// A column the query does not have and a null column both read as an empty text, so callers cannot
// tell them apart. Numbers taken from it with toInt then become 0.
QString campo(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// Decides with the default CidadeLayoutNFSe, while RpsNFSe and NFSeNativo ask their own
// `especial`, which a caller may have set differently.
bool cidadeQuixela(const QString& cidade)
{
    return CidadeLayoutNFSe{}.propria(cidade);
}

// Returns a printer only for a stored preference whose option is neither 0 nor 1. No value means
// that the text gets no printer line. With option 2 and printer "PDF" the result is "PDF"; with
// option 1 the same printer is ignored.
std::optional<QString> impressoraPreferencia(bool existePreferencia, int utilizaImpressaoEdoc, const QString& impressora)
{
    if (!existePreferencia || utilizaImpressaoEdoc == 0 || utilizaImpressaoEdoc == 1)
        return std::nullopt;
    return impressora;
}

// The batch header comes once, ahead of the notes. The city with its own layout gets two lines,
// formato and nomecidade; any other city also gets the padrao line between them.
QStringList cabecalhoLoteNFSe(const QString& cidade, const CidadeLayoutNFSe& especial)
{
    QStringList r{QStringLiteral("formato=tx2")};
    if (!especial.propria(cidade))
        r << QStringLiteral("padrao=TecnoNFSe");
    r << QStringLiteral("nomecidade=") + cidade;
    return r;
}

// Without a database of its own the builder works on the application's shared one. It keeps only
// the pointer, so a database passed in must outlive it.
RpsNFSe::RpsNFSe(db::Database* banco)
    : banco_(banco ? banco : &frame::Data_Base())
{
}

// Builds the text of one RPS in rNFe.NFe, replacing what was there. Only id_nota is read from the
// note; the city, the special layout and the printer must be set on this object beforehand. The
// tags come from the database at the time of the call, so transmitirNFSe settles the note's number
// and series first.
void RpsNFSe::gerarNFSe(TNFe& rNFe)
{
    rNFe.NFe = QStringList{QStringLiteral("INCLUIRRPS")};
    const int id = rNFe.id_nota;
    // Prepares the query but does not open it, because the header queries still need two more
    // parameters. Each SQL passed in must contain :ID_NOTA_FISCAL.
    auto abrir = [this, id](db::Query& q, const QStringList& sql) {
        q.SetDatabase(banco_);
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id);
    };
    db::Query dados;
    abrir(dados, kDadosImpressaoNFSe);
    dados.Open();
    // No row and a null value are both treated as having no print data.
    const QVariant impressao = dados.IsEmpty() ? QVariant() : dados.Fields()[0]->Value();
    const bool vazio = impressao.isNull() || impressao.toString().isEmpty();

    // The text has two shapes. The general one is a single block, with printer and mail lines
    // inside INCLUIRRPS and SALVARRPS. The special one closes the header first and then adds
    // invoice and service blocks, with the mail step at the very end.
    if (!especial.propria(cidade)) {
        db::Query tags;
        abrir(tags, sqlTagsNFSe());
        // The query compares this name with UPPER(E.CIDADE), so it has to be in capitals to match.
        // The city is thus checked twice: in the branch above by the text set on this object and
        // here by the company's own record.
        tags.ParamByName(QStringLiteral("CIDADE_LAYOUT"))->SetAsString(especial.nome);
        // A note without titles sends a single blank in front of the '|Observacao=' part that the
        // query appends.
        tags.ParamByName(QStringLiteral("DADOS_IMPRESSAO"))->SetAsString(vazio ? QStringLiteral(" ") : impressao.toString());
        tags.Open();
        // The query has no row when one of its inner joins finds nothing, for instance for a note
        // without service items. The block is then written without these tags.
        if (!tags.IsEmpty())
            adicionarCamposTX2(rNFe.NFe, tags);
        adicionarImpressoraTX2(rNFe);
        montarEmailNFSe(rNFe);
        rNFe.NFe << QStringLiteral("SALVARRPS");
    } else {
        db::Query tags;
        abrir(tags, sqlTagsNFSeQuixela());
        tags.ParamByName(QStringLiteral("CIDADE_LAYOUT"))->SetAsString(especial.nome);
        tags.ParamByName(QStringLiteral("DADOS_IMPRESSAO"))->SetAsString(vazio ? QString() : impressao.toString());
        tags.Open();
        if (!tags.IsEmpty())
            adicionarCamposTX2(rNFe.NFe, tags);
        adicionarImpressoraTX2(rNFe);
        rNFe.NFe << QStringLiteral("SALVARRPS");

        db::Query fatura;
        abrir(fatura, kFaturaNFSe);
        fatura.Open();
        // Invoice blocks are written only for two or more titles, the same case in which the print
        // data says 'Parcelado'. A single title is already described there by its number and due
        // date.
        if (!fatura.IsEmpty() && fatura.FieldByName(QStringLiteral("CONT"))->AsInteger() > 1) {
            for (fatura.First(); !fatura.Eof(); fatura.Next()) {
                rNFe.NFe << QStringLiteral("INCLUIRFATURA")
                         << QStringLiteral("NumFatura=") + fatura.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString()
                         << QStringLiteral("VencimentoFatura=") + fatura.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsString()
                         << QStringLiteral("ValorFatura=") + fatura.FieldByName(QStringLiteral("VALOR"))->AsString()
                         << QStringLiteral("SALVARFATURA");
            }
        }
        db::Query itens;
        abrir(itens, kItensNFSeQuixela);
        itens.Open();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            rNFe.NFe << QStringLiteral("INCLUIRSERVICO");
            // The item query has no key column, so its last one, ImpostoRetido, must be kept.
            adicionarCamposTX2(rNFe.NFe, itens, false);
            rNFe.NFe << QStringLiteral("SALVARSERVICO");
        }
        montarEmailNFSe(rNFe);
    }
    // Stored last, so that the kept text holds the whole RPS, with the mail step done. The catch
    // takes every exception, so a failure here never stops the batch.
    try {
        FonteTX2NFeBanco(banco_).gravarTX2(id, textoTX2(rNFe.NFe));
    } catch (...) {
        // storing the text is a convenience; the RPS still goes into the batch
    }
}

// The test is on whether a printer was chosen, not on its text, so an empty name coming from
// impressoraPreferencia still writes the line.
void RpsNFSe::adicionarImpressoraTX2(TNFe& nfe) const
{
    if (impressora)
        nfe.NFe << QStringLiteral("IMPRESSORA=") + *impressora;
}

void RpsNFSe::montarEmailNFSe(TNFe& nfe)
{
    incluirEmailTX2NFSe(nfe.NFe, FonteTX2NFeBanco(banco_).emails(nfe.id_nota));
}

// Copies the selected rows into plain values before any work starts. The later steps reposition
// and edit the window's queries, so they could not rely on the cursor while going through the
// notes. A selection without rows gives an empty list.
std::vector<NotaNFSe> notasNFSeDaSelecao(db::Query* selecao)
{
    std::vector<NotaNFSe> r;
    if (!temLinhas(selecao))
        return r;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        NotaNFSe n;
        n.id_nota_fiscal = campo(selecao, "id_nota_fiscal").toInt();
        n.numero_documento = campo(selecao, "numero_documento");
        n.serie = campo(selecao, "serie");
        n.situacao = campo(selecao, "situacao");
        n.nome_dest = campo(selecao, "nome_dest");
        n.id_entidade_dest = campo(selecao, "id_entidade_dest").toInt();
        r.push_back(n);
    }
    // The walk leaves the cursor past the end, so it goes back to the first row for whoever uses
    // the selection next.
    selecao->First();
    return r;
}

// The manager and the return handler are kept as references and must outlive this object. The
// callbacks start empty, and nearly all the steps work without them, which lets the same code run
// without a window.
NFSeNativo::NFSeNativo(ManagerEdoc& manager, RetornoNFeNativo& retorno, db::Database* banco)
    : manager_(manager)
    , retorno_(retorno)
    , banco_(banco ? banco : &frame::Data_Base())
{
}

void NFSeNativo::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

// The resolve and discard carry the city of a QUIXELA company as the service knows it;
// any other company's city goes as its batch names it.
QString NFSeNativo::cidadeServico(const QString& propria) const
{
    return especial.propria(cidade) ? propria : cidade;
}

// Runs the whole sending: check, clear the log, transmit, then billing and refresh. The check
// comes before the clearing, so a refused selection leaves the earlier log in place. The list is
// changed on the way: transmitirNFSe writes status, number and series back into it.
void NFSeNativo::enviarNFSeFacade(std::vector<NotaNFSe>& selecao)
{
    try {
        if (validarSelecaoNFe && !validarSelecaoNFe(selecao, QStringLiteral("E")))
            return;
        if (limparLog)
            limparLog();
        transmitirNFSe(selecao);
        log(QString());
        // Reached when transmitirNFSe returns normally. Errors in single answer lines are caught
        // and logged inside it, so they do not prevent this step; a failure while building or
        // posting the batch does.
        if (gerenciarBoletosFaturamento)
            gerenciarBoletosFaturamento();
        if (atualizarSelecao)
            atualizarSelecao();
    } catch (const ui::SilentAbort&) {
        // Handlers are tried in order, so this one must stay ahead of the general one: a silent
        // abort goes on to the caller and is not written to the log as an error.
        throw;
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
}

// Works in two phases: first all notes go into one text and one post, then the answer is read line
// by line. An error in the first phase leaves the method and nothing is posted, although notes
// already handled keep the processing status. In the second phase an error costs only its own
// line.
void NFSeNativo::transmitirNFSe(std::vector<NotaNFSe>& selecao)
{
    log(QStringLiteral("Montando lote de envio NFSe..."));
    QStringList lote = cabecalhoLoteNFSe(cidade, especial);
    BancoNFeOracle escritor(banco_);
    RpsNFSe rps(banco_);
    rps.cidade = cidade;
    rps.especial = especial;
    rps.impressora = impressora;
    for (NotaNFSe& n : selecao) {
        // The status is set before the batch leaves, so a note whose answer never arrives stays
        // marked as in processing and can be picked up by the resolve.
        retorno_.setarNFeProcessamento(n.id_nota_fiscal);
        n.situacao = QStringLiteral("P");
        NotaSelecionada s;
        s.id_nota_fiscal = n.id_nota_fiscal;
        s.numero_documento = n.numero_documento;
        s.serie = n.serie;
        s.situacao = n.situacao;
        // This call may change number and series in `s`. They are copied back so that the log, the
        // window and the last-number fallback show what is sent, and it must run before gerarNFSe,
        // which reads the note from the database.
        escritor.atualizarNumeracaoNota(s);
        n.numero_documento = s.numero_documento;
        n.serie = s.serie;
        if (atualizarNumeracaoNFe)
            atualizarNumeracaoNFe(s);
        TNFe nfe;
        nfe.id_nota = n.id_nota_fiscal;
        rps.gerarNFSe(nfe);
        // Appends the lines of this RPS after the header and the earlier notes; the batch is one
        // flat list until it is joined with CRLF for the post.
        lote << nfe.NFe;
        log(QStringLiteral("NFSe ") + n.numero_documento + QStringLiteral(" adicionada ao lote."));
    }
    log(QStringLiteral("Enviando Lote...aguardando retorno..."));
    const QString resposta = manager_.postForm(QStringLiteral("/ManagerAPIWeb/nfse/envia"),
                                               {{QStringLiteral("arquivo"), framework::CodificaURL(lote.join(QStringLiteral("\r\n")))}});
    // Calling back() on an empty vector is undefined, hence the test.
    const QString ultimoNumero = selecao.empty() ? QString() : selecao.back().numero_documento;
    // CRLF stands first in the pattern, so it counts as one break and not as two with an empty
    // line between them.
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        QString r;
        try {
            // A note that the manager already holds gets no dialog and no resolve: its present
            // state is looked up by company, RPS number and series and processed like any other
            // answer.
            if (linha.contains(QStringLiteral("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                r = consultarNFSeExistente(linha);
            } else {
                // The handle is the text before the first delimiter: if that is ',', a line
                // "123,abc" gives "123". A line without a delimiter, or with nothing before it,
                // ends the reading of the whole answer; the empty piece after a final line break
                // is such a line.
                const int p = manager_.delimitador.isEmpty() ? -1 : linha.indexOf(manager_.delimitador);
                if (p <= 0)
                    break;
                const QString handle = linha.left(p);
                manager_.validaException(linha);
                // The dialog names the RPS the manager holds under this handle, not the batch's
                // last note.
                QString numero = ultimoNumero;
                // This lookup only serves the number shown in the dialog, so a failure must not
                // stop the resolve. If the note is not found, the answer is an error or it cannot
                // be converted, the batch's last number stays.
                try {
                    const QString antes = consultarNFSePorHandle(handle);
                    if (nfseEncontrada(antes) && !ManagerEdoc::validaExceptionSemRetornarExcecao(antes)) {
                        const TRetornoManager lido = converterRetornoNFSe(antes);
                        if (!lido.numero_documento.isEmpty())
                            numero = lido.numero_documento;
                    }
                } catch (const std::exception&) {
                    // the batch's last number then
                }
                // The dialog is modal, so the resolve below is not posted until the user closes
                // it.
                if (informarChave)
                    informarChave(numero);
                // The result of the resolve itself is not read; the note is queried again by its
                // handle to get the state after it.
                manager_.postForm(QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                                  {{QStringLiteral("NomeCidade"), framework::CodificaURL(cidadeServico(especial.resolve))},
                                   {QStringLiteral("Handle"), framework::CodificaURL(handle)}});
                r = consultarNFSePorHandle(handle);
            }
            processarResposta(r);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Caught inside the loop, so the remaining lines are still processed. The selection is
            // refreshed at once because the failed line may have changed part of its note's data.
            log(textoErro(e), kVermelho);
            if (atualizarSelecao)
                atualizarSelecao();
        }
    }
}

// The common end of sending and resolving. The answer is checked and converted before anything is
// written, and the status is applied before the return is registered. When applying fails, as with
// a refused discard, the registration does not take place.
void NFSeNativo::processarResposta(const QString& resposta)
{
    manager_.validaException(resposta);
    const TRetornoManager resultado = converterRetornoNFSe(resposta);
    aplicarSituacaoNFSe(resultado);
    retorno_.registrarRetornoNFe(resultado, QStringLiteral("NFS-e"));
}

QString NFSeNativo::consultarNFSePorHandle(const QString& handle)
{
    return manager_.get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?") + kCampos
                        + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + framework::CodificaURL(handle));
}

QString NFSeNativo::consultarNFSePorIntegracao(const QString& id)
{
    return manager_.get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?") + kCampos
                        + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + framework::CodificaURL(id));
}

// Finds a note by what is printed on it when its integration id does not help. Only the values go
// through CodificaURL; the "+and+" parts are already in URL form, where '+' is a blank, and coding
// them again would break the filter. Number 12 and series 1 end as "+and+nrps=12+and+serie=1".
QString NFSeNativo::consultarNFSePorRps(const QString& cnpjEmpresa, const QString& numero, const QString& serie)
{
    return manager_.get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?") + kCampos
                        + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + framework::CodificaURL(cnpjEmpresa)
                        + QStringLiteral("+and+nrps=") + framework::CodificaURL(numero) + QStringLiteral("+and+serie=")
                        + framework::CodificaURL(serie));
}

// Takes number and series out of the message text itself: "rps(123) série(1)" gives 123 and 1. The
// company's CNPJ comes from this object, not from the line.
QString NFSeNativo::consultarNFSeExistente(const QString& linha)
{
    // Returns the text between the marker and the next ')'. A missing marker gives an empty text
    // and a missing ')' gives the rest of the line. The marker must match in case and accent.
    auto entre = [&linha](const QString& abre) {
        const int i = linha.indexOf(abre);
        if (i < 0)
            return QString();
        const int inicio = i + abre.size();
        const int fim = linha.indexOf(u')', inicio);
        return fim < 0 ? linha.mid(inicio) : linha.mid(inicio, fim - inicio);
    };
    return consultarNFSePorRps(cnpj, entre(QStringLiteral("rps(")), entre(QStringLiteral("série(")));
}

// The answer counts as found unless "NENHUM" occurs somewhere in it, in any case. An error message
// without that word would also pass, which is why callers check the answer with the manager's
// validation as well.
bool NFSeNativo::nfseEncontrada(const QString& resposta)
{
    return !resposta.toUpper().contains(QStringLiteral("NENHUM"));
}

// Reads an answer into the common return record. In this family the key field carries the
// integration id, which is the note's ID_NOTA_FISCAL sent as idIntegracao, so it is turned into
// the document id.
TRetornoManager NFSeNativo::converterRetornoNFSe(const QString& resposta)
{
    TRetornoManager r;
    lerRetornoConsulta(resposta, r, 0, manager_.delimitador, AbaEdoc::NFSe, {});
    // Surrounding blanks are allowed: " 1234 " gives 1234. Any other text throws, so that a return
    // is never applied to a wrong note. An empty key is let through and leaves id_documento as it
    // was.
    if (!r.chaveAcesso.isEmpty()) {
        bool ok = false;
        const qint64 id = r.chaveAcesso.trimmed().toLongLong(&ok);
        if (!ok)
            throw ErroManager(QStringLiteral("'") + r.chaveAcesso + QStringLiteral("' is not a valid integer value"));
        r.id_documento = double(id);
    }
    const QString s = r.situacao.toUpper();
    // Both states mean that the note is not issued, and both become "D". This has consequences:
    // aplicarSituacaoNFSe discards such a note in the manager and reopens it for typing.
    if (s == QLatin1String("REGISTRADA") || s == QLatin1String("PENDENTE"))
        r.situacao = QStringLiteral("D");
    if (r.descricaoRetorno.isEmpty())
        r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

// Brings the note's own record in line with the manager's status. A status outside these five
// letters changes nothing. The comparison is with exactly one capital letter, so longer texts must
// be mapped before, as converterRetornoNFSe does for "D".
void NFSeNativo::aplicarSituacaoNFSe(const TRetornoManager& r)
{
    const int id = int(r.id_documento);
    const QString& s = r.situacao;
    if (s == QLatin1String("A")) {
        retorno_.setarNFeAutorizada(r.protocolo, r.dataAutorizacao, r.situacao, id);
    } else if (s == QLatin1String("G")) {
        retorno_.setarNFeDenegada(id);
    } else if (s == QLatin1String("C")) {
        retorno_.setarSituacaoNFeCancelada(r.protocoloCancelamento, r.dataCancelamento, r.xmlDestinatario, id);
    } else if (s == QLatin1String("P")) {
        retorno_.setarNFeProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // The discard comes first: when it throws, the note is not reopened, so it cannot be sent
        // again while the manager still holds the old RPS.
        descartarNFSe(id);
        retorno_.setarNFeDigitacao(id);
    }
}

// Same course as enviarNFSeFacade but with operation "R" and without the billing step. The list is
// constant because resolving assigns no numbers.
void NFSeNativo::resolverNFSeFacade(const std::vector<NotaNFSe>& selecao)
{
    try {
        if (validarSelecaoNFe && !validarSelecaoNFe(selecao, QStringLiteral("R")))
            return;
        if (limparLog)
            limparLog();
        resolverNFSe(selecao);
        log(QString());
        if (atualizarSelecao)
            atualizarSelecao();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
}

// Asks the manager for the present state of each note and applies it, without sending anything.
// Each note has its own try, so one failure is logged and the next note still gets its turn.
void NFSeNativo::resolverNFSe(const std::vector<NotaNFSe>& selecao)
{
    log(QStringLiteral("Resolvendo..."));
    for (const NotaNFSe& n : selecao) {
        try {
            log(QStringLiteral("NFSe ") + n.numero_documento);
            log(QStringLiteral("Consultando primeira tentativa..."));
            QString r = consultarNFSePorIntegracao(QString::number(n.id_nota_fiscal));
            manager_.validaException(r);
            if (!nfseEncontrada(r)) {
                log(QStringLiteral("  NFSe não localizada..."));
                log(QStringLiteral("Consultando segunda tentativa......"));
                // The second lookup goes by company, number and series, for a note not found under
                // its integration id. Its answer replaces the first one, so the test below speaks
                // of the latest lookup.
                r = consultarNFSePorRps(cnpj, n.numero_documento, n.serie);
                manager_.validaException(r);
            }
            if (nfseEncontrada(r)) {
                log(QStringLiteral("Resolvendo NFSe..."));
                processarResposta(r);
            } else {
                // Unknown under both searches, the note goes back to typing, which lets the user
                // send it again.
                retorno_.setarNFeDigitacao(n.id_nota_fiscal);
                log(QStringLiteral("  NFSe não localizada, envie-a novamente..."));
            }
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            log(textoErro(e), kVermelho);
            if (atualizarSelecao)
                atualizarSelecao();
        }
    }
}

// The manager's discard and mail calls name a note by handle, so this turns a note id into one.
// The filter includes the CNPJ besides the id, and limite=1 with a single field keeps the answer
// to one value, returned as it came. No match throws, so callers never get an empty-handed result
// as a handle.
QString NFSeNativo::buscarHandleNFSe(int id)
{
    const QString r = manager_.get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=")
                                   + framework::CodificaURL(cnpj) + QStringLiteral("+and+idintegracao=") + QString::number(id));
    if (r.toUpper().contains(QStringLiteral("NENHUM")))
        throw ErroManager(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj + QStringLiteral("Código Integração: ")
                          + QString::number(id));
    return r;
}

// Looks up the handle, posts the discard and checks the answer. Any standard exception on the way
// is thrown again as ErroManager with a leading text that names the step, and the original message
// is kept behind it.
void NFSeNativo::descartarNFSe(int id)
{
    try {
        const QString handle = buscarHandleNFSe(id);
        const QString r = manager_.postForm(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                            {{QStringLiteral("NomeCidade"), framework::CodificaURL(cidadeServico(especial.descarte))},
                                             {QStringLiteral("handle"), framework::CodificaURL(handle)}});
        manager_.validaException(r);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + textoErro(e));
    }
}

void NFSeNativo::gerenciaReenvioemailsNFSe(const std::vector<NotaNFSe>& selecao)
{
    // The destructor runs on every way out, be it a refused selection, a "no" to the question, an
    // exception or the normal end, so the buttons cannot stay disabled.
    struct Fim {
        NFSeNativo& n;
        ~Fim()
        {
            if (n.habilitaBotoes)
                n.habilitaBotoes(true, false);
        }
    } fim{*this};
    // Leaves by an abort when the selection does not qualify. It runs before the question, so the
    // user is not asked to confirm something that will be refused.
    verificaSelecaoReenviarEmailNFSe(selecao);
    if (confirmar && !confirmar(QStringLiteral("Deseja reenviar o email da NFS-e?")))
        return;
    if (limparLog)
        limparLog();
    if (habilitaBotoes)
        habilitaBotoes(false, false);
    if (limparLog)
        limparLog();
    for (const NotaNFSe& n : selecao)
        enviarEmailNFSe(n.id_nota_fiscal, n.nome_dest, n.numero_documento, n.id_entidade_dest);
}

// Lets through notes whose status begins with A or C. For statuses A, P and C only the number of
// the second note is listed, and the whole resend stops, not just that note.
void NFSeNativo::verificaSelecaoReenviarEmailNFSe(const std::vector<NotaNFSe>& selecao)
{
    QStringList numeros;
    for (const NotaNFSe& n : selecao)
        if (!n.situacao.startsWith(u'A') && !n.situacao.startsWith(u'C'))
            numeros << n.numero_documento;
    if (!numeros.isEmpty()) {
        if (avisar)
            avisar(QStringLiteral("Para a(s) NFSe(s) ") + numeros.join(u',')
                   + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
                                    "Autorizadas ou Canceladas! "));
        ui::Abort();
    }
    // An empty selection passes the loop above without a complaint, so it needs its own test.
    if (selecao.empty()) {
        if (avisar)
            avisar(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "));
        ui::Abort();
    }
}

// Sends one mail request per registered address of the recipient. Ordinary errors end here in the
// log: the note's remaining addresses are skipped, but the caller's loop goes on with the next
// note.
void NFSeNativo::enviarEmailNFSe(int idNota, const QString& nomeDestinatario, const QString& numero, int idEntidade)
{
    try {
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
        const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
        log(QStringLiteral("Configurando envio de email..."));
        log(QStringLiteral("Carregando parâmetros..."));
        db::Query q;
        q.SetDatabase(banco_);
        q.SQL().setLines(kEmail);
        q.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetAsInteger(idEntidade);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigoEmpresa);
        q.Open();
        // A recipient without an address is reported in red and is not treated as an exception, so
        // the other notes are still mailed.
        if (q.IsEmpty()) {
            log(QStringLiteral("Não existe email cadastrado para destinatário: ") + nomeDestinatario + QStringLiteral(", nota :")
                    + numero,
                kVermelho);
            return;
        }
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList form;
            // Empty values are left out of the request, so a name never arrives with nothing
            // behind it.
            auto adicionar = [&form](const char* nome, const QString& valor) {
                if (!valor.isEmpty())
                    form << QString::fromLatin1(nome) + u'=' + valor;
            };
            adicionar("EmailTomador", q.FieldByName(QStringLiteral("EMAIL"))->AsString());
            adicionar("Handle", buscarHandleNFSe(idNota));
            adicionar("CNPJ", cnpj);
            adicionar("NomeCidade", cidade);
            adicionar("Assunto", assunto);
            adicionar("Texto", texto);
            log(QStringLiteral("Enviando email..."));
            // The fields go as a list of name=value lines through postBlob, uncoded, unlike the
            // other posts here, which code each value with CodificaURL.
            const QString r = manager_.postBlob(QStringLiteral("/ManagerAPIWeb/nfse/email"), form);
            log(QStringLiteral("Recuperando retorno..."));
            manager_.validaException(r);
            // Only the "OK," marks are taken out of the answer; the rest is shown to the user as
            // the manager wrote it.
            log(QString(r).remove(QStringLiteral("OK,")) + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :")
                    + nomeDestinatario,
                kVerde);
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (habilitaBotoes)
            habilitaBotoes(true, true);
        log(textoErro(e), kVermelho);
    }
}

// Mails the given notes straight away: no status check, no question and no clearing of the log, so
// earlier messages stay visible. The guard enables the buttons again at the end, as in the resend.
void NFSeNativo::gerenciaEnvioemailsNFSe(const std::vector<NotaNFSe>& selecao)
{
    struct Fim {
        NFSeNativo& n;
        ~Fim()
        {
            if (n.habilitaBotoes)
                n.habilitaBotoes(true, false);
        }
    } fim{*this};
    if (habilitaBotoes)
        habilitaBotoes(false, false);
    for (const NotaNFSe& n : selecao)
        enviarEmailNFSe(n.id_nota_fiscal, n.nome_dest, n.numero_documento, n.id_entidade_dest);
}

namespace {

// The family's operations over the living window.
struct NFSeDaJanela {
    // Connects the window-free NFSeNativo to a live window, reading the company and printer
    // settings once. The callbacks capture `this`, so the object must stay where it was built; the
    // handlers below keep it as a local for one operation. `selecao` is captured as a pointer and
    // must live as long.
    explicit NFSeDaJanela(TF_eDoc_Nativo& janela, db::Query* selecao)
        : j(janela)
        , nfe(janela)
        , nfse(janela.managerConfigurado(), nfe.retorno)
    {
        db::Query* p = j.Q_Parametros;
        // Without a parameter row the CNPJ, city and company code keep their initial values.
        if (temLinhas(p)) {
            nfse.cnpj = campo(p, "CNPJ");
            nfse.cidade = campo(p, "CIDADE");
            nfse.codigoEmpresa = p->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
        }
        db::Query* pref = j.Q_UsuarioPreferencias;
        // A row still being inserted is not a stored preference yet, so it counts as none. The
        // fields are then not read at all and neutral values are passed instead.
        const bool existe = temLinhas(pref) && pref->State() != db::dsInsert;
        nfse.impressora = impressoraPreferencia(
            existe, existe ? pref->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->AsInteger() : 0,
            existe ? pref->FieldByName(QStringLiteral("IMPRESSORA"))->AsString() : QString());
        nfse.exibirLog = [this](const QString& t, const QColor& c) { j.exibirLog(t, c); };
        nfse.limparLog = [this] { j.RichProgresso->clear(); };
        // The rules for a valid selection are those of the NF-e, so the notes are copied into its
        // type and its check decides. Only id, number, series and status take part.
        nfse.validarSelecaoNFe = [this](const std::vector<NotaNFSe>& notas, const QString& op) {
            std::vector<NotaSelecionada> s;
            for (const NotaNFSe& n : notas) {
                NotaSelecionada x;
                x.id_nota_fiscal = n.id_nota_fiscal;
                x.numero_documento = n.numero_documento;
                x.serie = n.serie;
                x.situacao = n.situacao;
                s.push_back(x);
            }
            return nfe.envio.validarSelecaoNFe(s, op);
        };
        // Both queries may show the same note, so each is searched by id and corrected on its own.
        // A query without rows or without the note is skipped. Locate moves the cursor, which is
        // harmless to the sending because it works on copied notes.
        nfse.atualizarNumeracaoNFe = [this](const NotaSelecionada& n) {
            for (db::Query* q : {j.Q_NFSe, j.Q_NFeSelecionada}) {
                if (!temLinhas(q) || !q->Locate(QStringLiteral("ID_NOTA_FISCAL"), n.id_nota_fiscal))
                    continue;
                q->Edit();
                q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsString(n.numero_documento);
                q->FieldByName(QStringLiteral("SERIE"))->SetAsString(n.serie);
                q->Post();
            }
        };
        nfse.informarChave = [this](const QString& numero) {
            TF_eDocSetaChaveNFSe dialogo(&j);
            dialogo.edNFSe->setText(numero);
            dialogo.ShowModal();
        };
        nfse.atualizarSelecao = [this, selecao] { nfe.atualizarSelecao(selecao); };
        // The billing step is optional and is looked up when it is needed, so one registered after
        // this object was built is still found.
        nfse.gerenciarBoletosFaturamento = [this, selecao] {
            if (passosNativos().gerenciarBoletosFaturamento)
                passosNativos().gerenciarBoletosFaturamento(j, selecao);
        };
        nfse.habilitaBotoes = [this](bool h, bool e) { j.habilitaBotoes(h, e); };
        nfse.confirmar = [](const QString& t) { return confirmar(t); };
        nfse.avisar = [](const QString& t) { avisar(t); };
    }
    // Members are built in the order of declaration. nfse keeps a reference to nfe.retorno, so nfe
    // must stay declared before it; it is then also destroyed after it.
    TF_eDoc_Nativo& j;
    NFeNativa nfe;
    NFSeNativo nfse;
};

} // namespace

// Fills the family's entry points, so it must run before the window uses them; calling it again
// just assigns the same handlers. Each operation builds a fresh NFSeDaJanela, so changed
// parameters or preferences take effect on the next one.
void registrarNFSeNativa()
{
    familiaNFSe().enviar = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        NFSeDaJanela f(janela, selecao);
        // A named list is needed here because sending writes numbers and status back into it;
        // resolve and mail only read theirs and can take a temporary.
        std::vector<NotaNFSe> notas = notasNFSeDaSelecao(selecao);
        f.nfse.enviarNFSeFacade(notas);
    };
    familiaNFSe().resolver = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        NFSeDaJanela f(janela, selecao);
        f.nfse.resolverNFSeFacade(notasNFSeDaSelecao(selecao));
    };
    familiaNFSe().reenviarEmail = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        NFSeDaJanela f(janela, selecao);
        f.nfse.gerenciaReenvioemailsNFSe(notasNFSeDaSelecao(selecao));
    };
    // The refresh is the NF-e one and needs neither city nor printer, so only NFeNativa is built.
    familiaNFSe().atualizarSelecao = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        NFeNativa(janela).atualizarSelecao(selecao);
    };
}

} // namespace talvo::edoc::nativo
