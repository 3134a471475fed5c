/*
 * Prints each return on one or more pages, carrying a running total from page to page. imprime
 * opens the returns and reads one farm property for the whole job; devolucao then settles the
 * number, counts the lines to foresee the pages, prints heading and rows, closes the last page and
 * records the return as printed. linhaItem and quebra work together through the row, line count,
 * page count and total kept as fields, which devolucao resets for each return. The number is
 * committed before the page is built, while the printed state and the lots' documents follow after
 * it.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Quebral.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

#include <QSettings>

#include <cmath>
#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kPrg = QStringLiteral("/*PRG #6470*/ ");
const QString kValor = QStringLiteral("###,###,##0.00");

// The plant's own texts are the installation's: settings, the demo's values when none is set.
QString Instalacao(const char* chave, const char* demo)
{
    // The fallback stands in for a missing key only: a key stored with an empty text gives that
    // empty text.
    return QSettings().value(QStringLiteral("Layouts/") + QLatin1String(chave), QString::fromUtf8(demo)).toString();
}

QString Registro()
{
    return Instalacao("RegistroQuebral", "REG. SIF 4126 - MS.");
}

// The declaration in pieces of 60 (the seventh of 40), each further one on the row below
// after one blank, as one text for one cell.
QString Declaracao()
{
    const QString texto =
        QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ")
        + QStringLiteral("os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.")
        + QStringLiteral("Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:")
        + Instalacao("EnderecoDevolucaoEmbalagemQuebral", "ROD. BR 163 KM 512") + QStringLiteral(" - ")
        + Instalacao("BairroDevolucaoEmbalagemQuebral", "ZONA RURAL") + QStringLiteral(" - SERRALVO MT - ")
        + QStringLiteral("TELEFONE PARA AGENDAMENTO") + QString(15, u' ')
        + Instalacao("TelefoneDevolucaoEmbalagemQuebral", "(65) 3321-4500");
    QString saida = texto.left(60);
    // Stops as soon as the text is used up, so no empty piece is added: 130 characters give 60, 60
    // and 10. At most 6 pieces of 60 and one of 40 are kept, 400 characters in all. Seven pieces
    // printed from row 53 end on row 59, above the form number on row 61.
    for (int i = 1; i < 7 && texto.size() > 60 * i; ++i)
        saida += QStringLiteral("\r\n ") + texto.mid(60 * i, i == 6 ? 40 : 60);
    return saida + QStringLiteral("\r\n");
}

// The three branches of a return's rows: its items, the ICMS groups' observations, the
// returned invoices' reference.
QStringList sqlItens()
{
    // Shared by the first two branches, whose WHERE lines already hold one condition, so every
    // entry begins with AND. PRODUTO_P is the product of the same material in the material's own
    // unit with one per box, and it supplies the ICMS group. The rate then follows from that
    // group, the customer's region and the invoice's order category. Apart from the fiscal
    // classification these are inner joins, so a product without such a counterpart gives no row.
    const QStringList juncoes{
        QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA"),
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PRODUTO_P.CODIGO_MATERIAL                        = PRODUTO.CODIGO_MATERIAL"),
        QStringLiteral("   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA                  = MATERIAL.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("   AND PRODUTO_P.QUANTIDADE_CAIXA                       = 1"),
        QStringLiteral("   AND MATERIAL.CODIGO_MATERIAL                         = PRODUTO.CODIGO_MATERIAL"),
        QStringLiteral("   AND FAMILIA.CODIGO_FAMILIA                           = MATERIAL.CODIGO_FAMILIA"),
        QStringLiteral("   AND GRUPO.CODIGO_FAMILIA                             = MATERIAL.CODIGO_FAMILIA"),
        QStringLiteral("   AND GRUPO.CODIGO_GRUPO                               = MATERIAL.CODIGO_GRUPO"),
        QStringLiteral("   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND CLIENTE_NOTA.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("   AND ESTADO.UF = CLIENTE_NOTA.UF"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
    };
    const QString tabelas = QStringLiteral(
        "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA, TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO,"
        " TALVO_VEN.PRODUTO PRODUTO, TALVO_VEN.PRODUTO PRODUTO_P, TALVO_MAT.MATERIAL MATERIAL, TALVO_MAT.FAMILIA FAMILIA,"
        " TALVO_MAT.GRUPO GRUPO, TALVO_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, TALVO_MAT.NOTA_SAIDA NOTA_SAIDA,"
        " TALVO_FIN.CLIENTE CLIENTE_NOTA, TALVO_MAT.ESTADO ESTADO, TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS");
    // Written twice into the DECODE: once to test for a lot, once to append it. Without a lot
    // nothing is added, and if the product has no observation either the column is null, which
    // linhaItem takes as no extra row.
    const QString lote = QStringLiteral("talvo_ven.pkg_devolucao_cliente_item.numero_lote(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM)");
    QStringList sql{
        QStringLiteral("SELECT ") + kPrg + QStringLiteral("DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO,"),
        QStringLiteral("       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO,1,25) ||'/'|| SUBSTR(LINHA.DESCRICAO,1,20) DESCRICAO_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       SUBSTR(PRODUTO.OBSERVACAO || DECODE(") + lote + QStringLiteral(", NULL, NULL, '     Lotes: ' || ") + lote
            + QStringLiteral("), 1, 85) OBSERVACAO_PRODUTO,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NULL OBSERVACAO"),
        QStringLiteral("  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, TALVO_VEN.LINHA LINHA,"),
        tabelas,
        QStringLiteral(" WHERE LINHA.SEQUENCIAL_LINHA (+) = PRODUTO.SEQUENCIAL_LINHA"),
    };
    sql << juncoes;
    // UNION ALL matches columns by position and takes the names from the first SELECT, so each
    // branch must list the same ten columns in the same order. A column added above needs a filler
    // here and in the branch below. DISTINCT keeps an observation shared by several items to one
    // row.
    sql << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT DISTINCT ") + kPrg + QStringLiteral("0, 0, 0, NULL, NULL, NULL, NULL, NULL, 0,")
        << QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO")
        << QStringLiteral("  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM,") << tabelas
        << QStringLiteral(" WHERE ITEM_GRUPO_ICMS.OBSERVACAO                       IS NOT NULL");
    sql << juncoes;
    // DUAL gives one row, which carries the reference text built in devolucao as if it were
    // another observation, so linhaItem needs no case of its own for it.
    sql << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT ") + kPrg + QStringLiteral("0, 0, 0, NULL, NULL, NULL, NULL, NULL, 0, :REFERENCIA FROM DUAL");
    return sql;
}

class DevolucaoQuebral {
public:
    DevolucaoQuebral(plugin::ReturnNotesContext& contexto, TRDprint& rd) : contexto_(contexto), rd_(rd) {}

    void imprime()
    {
        VarianteDevolucao variante;
        variante.cliente = true;
        variante.tipoNota = true;
        variante.observacaoDevolucao = true;
        variante.comentario = kPrg;
        // No property goes to the shared query, because this form reads its own. That reading
        // needs the returns open and still on the first row, so it stands between this line and
        // the loop.
        devolucoes_ = AbreDevolucoes(variante, std::nullopt);
        propriedade_ = lePropriedade();
        IniciaTrabalho(rd_, contexto_, Inicio::Setup, Geometria{66, 140, Seis, S12cpp});
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }

    // Returns the open query to the caller, who owns it, with the invoices of the current return
    // in number order. The property is therefore taken from the invoice with the lowest number.
    std::unique_ptr<db::Query> notasReferenciadas() const
    {
        auto q = ConsultaPropria({QStringLiteral(" SELECT ") + kPrg + QStringLiteral("NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL"),
                                  QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
                                  QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
                                  QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
                                  QStringLiteral(" ORDER BY NS.NOTA_SAIDA")});
        q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        q->Open();
        return q;
    }

    // The property of the first returned invoice of the job's first return, for every
    // return of the job.
    std::optional<Propriedade> lePropriedade() const
    {
        // Without a return there is no row to take an id from. An empty result here or below makes
        // the heading use the customer's address.
        if (devolucoes_->Eof())
            return std::nullopt;
        auto notas = notasReferenciadas();
        if (notas->Eof())
            return std::nullopt;
        // Missing parts come back as '0', and the district is a fixed blank, so with a property
        // found the heading shows no district instead of the customer's.
        auto q = ConsultaPropria({QStringLiteral("select ") + kPrg
                                      + QStringLiteral("nome ||'-'|| nvl(endereco,'0') endereco, ' ' bairro, nvl(cidade,'0') cidade, "
                                                       "nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_estadual,'0') inscricao_produtor"),
                                  QStringLiteral("  from talvo_agr.propriedade_rural"),
                                  QStringLiteral(" where id_propriedade_rural = :propriedade")});
        q->ParamByName(QStringLiteral("propriedade"))->SetValue(notas->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->Value());
        q->Open();
        if (q->Eof())
            return std::nullopt;
        return Propriedade{Texto(*q, "endereco"), Texto(*q, "bairro"), Texto(*q, "cidade"),
                           Texto(*q, "cep"),      Texto(*q, "uf"),     Texto(*q, "inscricao_produtor")};
    }

    // The number of the form; a new one is committed with the return's state before the
    // page is built, and only when it will be stored: an entry note already printed or
    // cancelled keeps its own, which the page and the lots then show.
    double numera()
    {
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        // Each of these cases keeps the entry note's number and leaves the counter untouched. A
        // missing setting counts as form control being on, since a new number needs an explicit 0.
        if (controla.isNull() || controla.toDouble() != 0 || texto("SITUACAO_DEVOLUCAO") == u"I" || texto("TIPO_NOTA") == u"T"
            || !PendenteImpressao(texto("SITUACAO")))
            return valor("NOTA_ENTRADA");
        db::Database& banco = frame::Data_Base();
        try {
            NumeroDevolucao numeracao;
            double numero = numeracao.sorteia(bruto("CODIGO_EMPRESA"));
            const QString digitos = QString::number(qint64(numero));
            // Pages carried over show the last six digits, which for 1000000 would read 000000, so
            // the number becomes 1000001. A number of six digits or fewer stays as drawn.
            if (digitos.size() > 6 && digitos.right(6) == QLatin1String("000000"))
                numero += 1;
            numeracao.atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"), kPrg);
            // The update may already have ended the transaction, hence the test before the commit.
            if (banco.InTransaction())
                banco.Commit();
            return numero;
        } catch (...) {
            // Leaving the try block has already destroyed numeracao, which may have closed the
            // transaction itself, so the rollback is tested as well. The exception goes on to the
            // caller and no page is built for this return.
            if (banco.InTransaction())
                banco.Rollback();
            throw;
        }
    }

    void devolucao()
    {
        // One object serves the whole job, so whatever the previous return left in these fields
        // would shift this one's page breaks and total.
        continuacao_ = false;
        total_ = 0;
        linhasPagina_ = 0;
        reducao_ = 0;
        // Taken from the row as it was read, so that a reprint skips confirma and leaves the
        // return and its stock movements as they are.
        const bool impressa = texto("SITUACAO_DEVOLUCAO") == u"I";
        numero_ = numera();
        {
            auto notas = notasReferenciadas();
            referencia_.clear();
            // Invoices 101 and 102 give "DEVOLUCAO REFERENTE NF(s): 101/102"; the empty string
            // tells the first turn from the later ones.
            for (; !notas->Eof(); notas->Next())
                referencia_ += (referencia_.isEmpty() ? QStringLiteral("DEVOLUCAO REFERENTE NF(s): ") : QStringLiteral("/"))
                    + Texto(*notas, "NOTA_SAIDA");
        }
        documento_ = documento();
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->ParamByName(QStringLiteral("REFERENCIA"))->SetAsString(referencia_);
        itens->Open();
        // A first pass over the rows counts lines to foresee the pages, and First rewinds the
        // query for the printing pass. The divisor 15.0 keeps the fraction for ceil: 15 lines give
        // 1 page, 31 lines give 3. The result limits the breaks, since quebra runs only while more
        // than one page remains.
        int linhas = 0;
        for (; !itens->Eof(); itens->Next()) {
            ++linhas;
            if (!itens->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO"))->IsNull())
                linhas += Texto(*itens, "OBSERVACAO_PRODUTO").size() > 30 ? 2 : 1;
        }
        restantes_ = int(std::ceil(linhas / 15.0));
        cabecalho();
        // linhaItem raises the row before printing, so the first row written is 22.
        linha_ = 21;
        for (itens->First(); !itens->Eof(); itens->Next())
            linhaItem(*itens);
        fechamento();
        // Stands before Next because confirma reads the id of the current return.
        if (!impressa)
            confirma();
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    // Shaped from the digits: a number stored with its points and slash would otherwise
    // be cut at the wrong places.
    QString documento() const { return DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")); }

    void cabecalho()
    {
        rd_.Imp(2, 75, QStringLiteral("XX"));
        rd_.Imp(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd_.Imp(7, 34, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(10, 64, documento_);
        rd_.Imp(10, 87, texto("DATA_EMISSAO"));
        // Property and customer are not mixed: once a property was found, the whole address block
        // and the state registration come from it. quebra calls this method again for every
        // further page, which works because the returns query does not move while the items are
        // printed.
        const auto& p = propriedade_;
        rd_.Imp(12, 2, p ? p->endereco : texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 48, p ? p->bairro : texto("BAIRRO_CLIENTE"));
        rd_.Imp(12, 73, p ? p->cep : texto("CEP_CLIENTE"));
        rd_.Imp(12, 87, texto("DATA_ENTRADA").left(10));
        rd_.Imp(14, 2, p ? p->cidade : texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 60, p ? p->uf : texto("UF_CLIENTE"));
        rd_.Imp(14, 64, p ? p->inscricaoProdutor : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void linhaItem(const db::Query& i)
    {
        ++linha_;
        // Opens a continued page with the total brought forward, on row 22, and pushes the item to
        // row 23. reducao_ then stays at 1 until the next return, allowing for the row this line
        // takes on later pages. With a total of zero the line is left out.
        if (continuacao_ && total_ != 0) {
            rd_.Imp(linha_, 1, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, total_));
            continuacao_ = false;
            reducao_ = 1;
            ++linha_;
        }
        if (i.FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
            ++linhasPagina_;
            const auto numero = [&i](const char* mascara, const char* campo, int largura) {
                return frame::PreencheEsquerda(format::FormatFloat(QString::fromLatin1(mascara), Valor(i, campo)), largura);
            };
            rd_.Imp(linha_, 2, Texto(i, "CODIGO_PRODUTO"));
            // The query gives up to 25 characters of the product, a slash and 20 of the line name.
            // The cut at 39 leaves 13 of the line name when the product fills its 25.
            rd_.Imp(linha_, 8, Texto(i, "DESCRICAO_PRODUTO").left(39));
            rd_.Imp(linha_, 48, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(linha_, 53, Texto(i, "CODIGO_UNIDADE_MEDIDA"));
            rd_.Imp(linha_, 53, numero("##0.000#", "QUANTIDADE", 10));
            rd_.Imp(linha_, 65, numero("###,###,##0.00", "VALOR_UNITARIO", 10));
            rd_.Imp(linha_, 79, numero("###,###,##0.00", "VALOR_TOTAL_PRODUTO", 11));
            rd_.Imp(linha_, 94,
                    format::FormatFloat(i.FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->IsNull() ? QStringLiteral("###%")
                                                                                               : QStringLiteral("0%"),
                                        Valor(i, "ALIQUOTA_ICMS")));
            if (!i.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO"))->IsNull()) {
                const QString o = frame::JuntaLinhas(Texto(i, "OBSERVACAO_PRODUTO"));
                // The query limits this text to 85 characters, so a full one prints as 55 and 30
                // on two rows, and both count towards the page.
                const QStringList pedacos = o.size() > 55 ? QStringList{o.left(55), o.mid(55, 100)} : QStringList{o};
                for (const QString& pedaco : pedacos) {
                    ++linha_;
                    rd_.ImpF(linha_, 8, pedaco, comp17);
                    ++linhasPagina_;
                }
            }
            // Added before the break test below, so the carried total includes the item just
            // printed. Observation rows do not reach this line.
            total_ += Valor(i, "VALOR_TOTAL_PRODUTO");
        } else {
            const QString o = frame::JuntaLinhas(Texto(i, "OBSERVACAO"));
            // Printed one row further down than linha_, which leaves a blank row after the items:
            // with the last item on row 25, the first observation lands on row 27.
            rd_.ImpF(linha_ + 1, 2, o.left(55), comp17);
            ++linhasPagina_;
            if (o.size() > 55) {
                ++linha_;
                rd_.ImpF(linha_ + 1, 2, o.mid(55, 100), comp17);
                ++linhasPagina_;
            }
        }
        // The first page breaks once it holds 15 lines, a continued one once it holds 14. An item
        // with a two-piece observation adds three lines at once, so a page at 14 may reach 17,
        // rows 22 to 38, and the carry line still fits on row 39 above the registration on row 40.
        if (linhasPagina_ > 14 - reducao_ && restantes_ > 1)
            quebra();
    }

    void quebra()
    {
        // Finishes the old page before the feed and prepares the new one after it. total_ is kept,
        // and the flag set here makes the next linhaItem print it as brought forward.
        continuacao_ = true;
        ++linha_;
        rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total_));
        // Each entry covers a cell that fechamento fills on the last page, so a cell moved there
        // has to be moved here too.
        const Asteriscos estrelas[] = {
            {42, 8, "******"}, {42, 24, "******"}, {42, 50, "******"}, {42, 70, "******"}, {42, 82, "******"},
            {44, 8, "******"}, {44, 24, "******"}, {44, 50, "******"}, {44, 70, "******"}, {44, 82, "******"},
            {47, 4, "****************"}, {49, 4, "****************"}, {49, 48, "****************"},
            {47, 58, "***"}, {47, 75, "***"}, {49, 71, "***"}, {51, 10, "***"}, {47, 60, "********"},
            {49, 75, "*********"}, {51, 20, "*****"}, {51, 72, "*******"}, {51, 85, "*******"},
        };
        for (const Asteriscos& a : estrelas)
            rd_.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
        rd_.Imp(40, 78, Registro());
        const QString n = QString::number(qint64(numero_));
        rd_.Imp(63, 5, n.size() > 6 ? n.right(6) : n);
        rd_.Novapagina();
        cabecalho();
        linha_ = 21;
        --restantes_;
        // Clearing the count gives the new page its full allowance; otherwise the next item would
        // break again at once.
        linhasPagina_ = 0;
    }

    void fechamento()
    {
        const QString o = frame::JuntaLinhas(texto("OBSERVACAO"));
        // Prints 180 characters at most, in three rows of 60. mid past the end returns an empty
        // text, so a short observation needs no test.
        for (int i = 0; i < 3; ++i)
            rd_.ImpF(36 + i, 2, o.mid(60 * i, 60), comp17);
        rd_.Imp(40, 78, Registro());
        const auto v = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        rd_.Imp(42, 8, v("BASE_ICMS"));
        rd_.Imp(42, 24, v("IMPOSTO_ICMS"));
        rd_.Imp(42, 50, QStringLiteral("0,00"));
        rd_.Imp(42, 70, QStringLiteral("0,00"));
        rd_.Imp(42, 82, v("TOTAL_PRODUTOS"));
        rd_.Imp(44, 8, v("FRETE"));
        rd_.Imp(44, 24, QStringLiteral("0,00"));
        rd_.Imp(44, 50, QStringLiteral("0,00"));
        rd_.Imp(44, 70, v("VALOR_TOTAL_IPI"));
        rd_.Imp(44, 82, v("VALOR_TOTAL"));
        rd_.Imp(47, 4, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(47, 58, texto("TIPO_FRETE"));
        rd_.Imp(47, 60, texto("PLACA_VEICULO"));
        rd_.Imp(47, 75, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(49, 4, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(49, 48, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(49, 71, texto("UF_TRANSPORTADORA"));
        rd_.Imp(49, 75, texto("INSCRICAO_ESTADUAL_TRANSP"));
        // The number of volumes is summed over the returned invoices instead of being read from
        // the return. A SUM without GROUP BY yields exactly one row, so no Eof test is needed, and
        // its value is null when no invoice matches.
        auto volumes = ConsultaPropria({QStringLiteral(" SELECT ") + kPrg + QStringLiteral("SUM(ns.quantidade_volumes) volumes "),
                                        QStringLiteral("   FROM talvo_mat.nota_saida ns, talvo_ven.devolucao_cliente_nota dcn "),
                                        QStringLiteral("  WHERE ns.sequencial_nota_saida = dcn.sequencial_nota_saida "),
                                        QStringLiteral("    AND dcn.id_devolucao_cliente = :id_devolucao_cliente ")});
        volumes->ParamByName(QStringLiteral("id_devolucao_cliente"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        volumes->Open();
        rd_.Imp(51, 10, Texto(*volumes, "volumes"));
        rd_.Imp(51, 20, texto("ESPECIE_VOLUMES"));
        const auto peso = [this](const char* campo) {
            return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("#,##0.000"), valor(campo)), 9);
        };
        rd_.Imp(51, 72, peso("PESO_BRUTO"));
        rd_.Imp(51, 85, peso("PESO_LIQUIDO"));
        rd_.ImpF(53, 2, Declaracao(), comp17);
        rd_.Imp(61, 5, format::FormatFloat(QStringLiteral("000000"), numero_));
    }

    // The return printed, and the stock movements of its lots documented by the form number.
    void confirma()
    {
        // One anonymous block, so the printed state and the lots' documents are committed
        // together, and an error before its COMMIT undoes both. The id appears twice in the text
        // but is bound once by name. The number comes from numero_, which holds the entry note's
        // when none was drawn.
        auto q = ConsultaPropria({
            QStringLiteral(" BEGIN "),
            QStringLiteral(" UPDATE ") + kPrg + QStringLiteral("talvo_ven.devolucao_cliente "),
            QStringLiteral("    SET situacao = 'I' "),
            QStringLiteral("  WHERE id_devolucao_cliente = :id_devolucao_cliente; "),
            QStringLiteral(" FOR reg IN (SELECT l.sequencial_conta_corrente "),
            QStringLiteral("               FROM talvo_ven.devolucao_cliente_item_lote l, "),
            QStringLiteral("                    talvo_ven.devolucao_cliente_item i, "),
            QStringLiteral("                    talvo_ven.devolucao_cliente_nota d "),
            QStringLiteral("              WHERE l.id_devolucao_cliente_item = i.id_devolucao_cliente_item "),
            QStringLiteral("                AND i.id_devolucao_cliente_nota = d.id_devolucao_cliente_nota "),
            QStringLiteral("                AND d.id_devolucao_cliente      = :id_devolucao_cliente) LOOP "),
            QStringLiteral("   UPDATE talvo_ven.conta_corrente_produto "),
            QStringLiteral("      SET documento = :nota "),
            QStringLiteral("    WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente; "),
            QStringLiteral(" END LOOP; "),
            QStringLiteral(" COMMIT; "),
            QStringLiteral(" END; "),
        });
        q->ParamByName(QStringLiteral("id_devolucao_cliente"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        q->ParamByName(QStringLiteral("nota"))->SetAsFloat(numero_);
        q->ExecSQL();
    }

    // Both references must outlive the object. The query is null until imprime opens it.
    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
    // Read once and kept for the whole job, unlike the fields below, which belong to the return
    // being printed.
    std::optional<Propriedade> propriedade_;
    QString referencia_, documento_;
    double numero_ = 0, total_ = 0;
    // linha_ is the last row reached on the paper, linhasPagina_ the lines counted against the
    // page's limit, and restantes_ the pages left including the current one. They move separately:
    // the brought-forward row raises the first but not the second.
    int linha_ = 21, linhasPagina_ = 0, restantes_ = 0, reducao_ = 0;
    bool continuacao_ = false;
};

} // namespace

void ImprimeNotaDevolucaoQuebral(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoQuebral(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
