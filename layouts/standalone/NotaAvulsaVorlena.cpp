/*
 * Prints the selected stand-alone service invoices on continuous forms whose cells come from a
 * FormaVorlena. After the print dialog is accepted, one query supplies the invoices and nota()
 * takes each through numbering, heading, items, observations and totals, then hands the number to
 * AtualizaNotaAvulsa and moves the query on. Long item lists go through quebraPagina, which closes
 * a full page with the running total and repeats the heading on the next. The number, the row
 * counters and the carry are members shared by these steps, so their order matters.
 */
#include "layouts/standalone/NotaAvulsaVorlena.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <optional>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

std::unique_ptr<db::Query> abreNotas(bool propriedade)
{
    QStringList linhas{
        QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,"),
        QStringLiteral(" NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,"),
        QStringLiteral(" NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,"),
        QStringLiteral(" NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,"),
        QStringLiteral(" NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,"),
        QStringLiteral(" NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO,"),
        QStringLiteral(" NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.PLACA_VEICULO,"),
        QStringLiteral(" CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_REGIAO_VENDA, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL,"),
        QStringLiteral(" CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,"),
        QStringLiteral(" CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,"),
        QStringLiteral(" TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral(" ENTIDADE.NOME NOME_CLIENTE,"),
        QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
    };
    // With propriedade, the rural property's description and district are used, each falling back
    // to the entity's own when null. Without it, an invoice that names a property gets that
    // property's street and number and a blank district.
    if (propriedade)
        linhas << QStringLiteral(" NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO ) ENDERECO_CLIENTE,")
               << QStringLiteral(" NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_CLIENTE,");
    else
        linhas << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,")
               << QStringLiteral("        PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE,")
               << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, '') BAIRRO_CLIENTE,");
    // documento() cuts the tax number by position, so punctuation has to be gone by then: under
    // METODO_C, 12.345.678/0001-90 becomes 12345678000190 here. CONFIG_TALVO is joined without a
    // condition, so an invoice comes out once only while that table holds a single row.
    linhas << QStringLiteral(" DECODE(CONFIG_TALVO.CALCULO_FATURAMENTO, 'METODO_C',")
           << QStringLiteral("        DECODE(ENTIDADE.UF, 'EX', '', REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),")
           << QStringLiteral("        DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,")
           << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.RG_INSCRICAO),")
           << QStringLiteral("        PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,")
           << QStringLiteral(" DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.FONE) FONE_CLIENTE,")
           << QStringLiteral(" CLIENTE.FAX FAX_CLIENTE,")
           << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,")
           << QStringLiteral("        (SELECT CE.DESCRICAO FROM TALVO_FIN.CIDADE CE WHERE CE.ID_CIDADE = ENTIDADE.ID_CIDADE), C.DESCRICAO) CIDADE_CLIENTE,")
           << QStringLiteral(" CLIENTE.ENDERECO_COBRANCA,")
           << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.CEP),")
           << QStringLiteral("        PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,")
           << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.UF), C.UF) UF_CLIENTE,")
           << QStringLiteral(" TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,")
           << QStringLiteral(" DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)")
           << QStringLiteral("        RAZAO_SOCIAL_TRANSPORTADORA,")
           << QStringLiteral(" TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA,")
           << QStringLiteral(" TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,")
           << QStringLiteral(" TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
           << QStringLiteral(" TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
           << QStringLiteral(" TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,")
           << QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
           << QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,")
           << QStringLiteral(" TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,")
           << QStringLiteral(" TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,")
           << QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,")
           << QStringLiteral(" TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,")
           << QStringLiteral(" DECODE(TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,")
           << QStringLiteral("        TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI")
           << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,")
           << QStringLiteral("       TALVO.CONFIG_TALVO, TALVO_VEN.ENTIDADE, TALVO_FIN.TIPO_CLIENTE, TALVO_PEC.PROPRIEDADE_RURAL,")
           << QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C")
           << QStringLiteral(" WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE")
           << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)")
           << QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)")
           << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO")
           << QStringLiteral("   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)")
           << QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE")
           << QStringLiteral("   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)")
           << QStringLiteral("   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)")
           << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)")
           << QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'");
    // The invoice keys must already stand in CLAUSULA_IN under CHAVE 0; with none there, nothing
    // is printed. A key listed twice still gives one invoice, as IN only tests membership. The
    // outer joins keep invoices without a carrier or rural property, while one without an order
    // category is left out.
    auto q = ConsultaPropria(linhas);
    q->Open();
    return q;
}

// Rows with unit code 0 come out with quantity and unit price 0 but keep their total, which still
// counts in the carry. The sequence fixes the order, and with it the rows that fall before a page
// break.
std::unique_ptr<db::Query> abreItens(const QVariant& nota)
{
    auto q = ConsultaPropria({QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO,"),
                              QStringLiteral(" DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,"),
                              QStringLiteral(" (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
                              QStringLiteral(" VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA"),
                              QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO"),
                              QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                              QStringLiteral(" ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")});
    q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(nota);
    q->Open();
    return q;
}

// The client's tax number cut by position, as the forms always did.
QString documento(const QString& tipoPessoa, const QString& n)
{
    // 12345678000190 becomes 12.345.678/0001-90. Positions past the end give empty parts, so an
    // empty number prints only the separators.
    if (tipoPessoa == u"J")
        return n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
    // Every type but J ends here: 12345678901 becomes 123.456.789-01.
    return n.mid(0, 3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9, 2);
}

// Fillings for the boxes of a page that is carried over. Entry i belongs to cell i of the form's
// totais, as does entry i of valores in totais(), so all three must keep the same order.
const char* const kAsteriscos[22] = {"******",   "******",   "******",   "******",         "******",  "******",
                                     "******",   "******",   "******",   "******",         "****************",
                                     "**",       "********", "********", "****************", "****************",
                                     "***",      "*********", "***",     "*****",          "*******", "*******"};

class NotaVorlena {
public:
    NotaVorlena(const FormaVorlena& f, void* printer) : f_(f), rd_(componente(printer)) {}

    void imprime()
    {
        if (!ui::PrintDialog().Execute())
            return;
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = f_.colunas;
        rd_.FonteTamanhoPadrao = S12cpp;
        rd_.AlargaColunas = true;
        rd_.Abrir();
        notas_ = abreNotas(f_.propriedade);
        // nota() moves the query on by itself; without its Next this loop would print the same
        // invoice for ever.
        while (!notas_->Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_->Close();
        notas_.reset();
        rd_.Fechar();
    }

private:
    static TRDprint& componente(void* printer)
    {
        // Reached from the constructor, so a missing printer stops the job before the dialog
        // opens. A pointer that is not null must really be a TRDprint, as static_cast cannot check
        // it.
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    QString texto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->Value(); }

    // Vorlena prints these cells in a style of their own, the other forms plainly.
    void cel(int linha, int coluna, const QString& t, TFonte estilo)
    {
        // Without estilos the style passed by the caller is dropped, so the comp12 of the item
        // cells has no effect there.
        if (f_.estilos)
            rd_.ImpF(linha, coluna, t, estilo);
        else
            rd_.Imp(linha, coluna, t);
    }
    void cel(CelulaVorlena c, const QString& t) { cel(c.linha, c.coluna, t, normal); }

    void numeroFormulario(CelulaVorlena c)
    {
        // With pulaSeisZeros a longer number shows its last six digits: 1000123 prints as 000123.
        // In the other branch the mask pads 123 to 000123 and leaves a number above six digits
        // whole.
        const QString digitos = QString::number(qint64(numero_));
        if (f_.pulaSeisZeros && digitos.size() > 6)
            rd_.Imp(c.linha, c.coluna, digitos.right(6));
        else
            cel(c, format::FormatFloat(QStringLiteral("000000"), numero_));
    }

    void numera()
    {
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        const bool sorteia = !controla.isNull() && controla.toDouble() == 0 && texto("SITUACAO") != u"I";
        sorteio_.reset();
        if (!sorteia) {
            numero_ = valor("NOTA_SAIDA");
            return;
        }
        // Held in a member so that it lives on until nota() has passed the number to
        // AtualizaNotaAvulsa.
        sorteio_.emplace();
        numero_ = sorteio_->proximo(bruto("CODIGO_EMPRESA"));
        // Done before anything is printed, so the heading, the foot and the update all get the
        // same number.
        if (f_.pulaSeisZeros)
            numero_ = PulaSeisZeros(numero_);
    }

    void nota()
    {
        // Row counters and carry belong to one invoice; an old total_ would end up in the next
        // one's carried amounts.
        linha_ = 0;
        linhasPagina_ = 0;
        linhasNota_ = 0;
        total_ = 0;
        pendente_ = false;
        transportou_ = false;
        numera();
        cabecalho();
        itens();
        observacao();
        totais();
        adicional();
        numeroFormulario(f_.numeroRodape);
        // Takes the current row of the query, so it has to come before Next. The draw is let go
        // only afterwards.
        AtualizaNotaAvulsa(*notas_, numero_);
        sorteio_.reset();
        notas_->Next();
        // Only when another invoice follows, or the job would end on an empty page.
        if (!notas_->Eof())
            rd_.Novapagina();
    }

    // Runs again from quebraPagina on each continuation page, so it has to leave the row counters
    // and the carry alone.
    void cabecalho()
    {
        cel(f_.xx, QStringLiteral("XX"));
        numeroFormulario(f_.numero);
        cel(f_.operacao, f_.codigoNaOperacao
                             ? (texto("CODIGO_NATUREZA_OPERACAO") + u'-' + texto("DESCRICAO_NATUREZA_OPERACAO")).left(25)
                             : texto("DESCRICAO_NATUREZA_OPERACAO").left(28));
        cel(f_.codigoOperacao, texto("CODIGO_NATUREZA_OPERACAO"));
        cel(f_.nome, texto("NOME_CLIENTE"));
        cel(f_.documento, documento(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        cel(f_.emissao, texto("DATA_EMISSAO"));
        cel(f_.endereco, texto("ENDERECO_CLIENTE"));
        cel(f_.bairro, texto("BAIRRO_CLIENTE"));
        cel(f_.cep, texto("CEP_CLIENTE"));
        cel(f_.saida, texto("DATA_SAIDA"));
        cel(f_.cidade, texto("CIDADE_CLIENTE"));
        cel(f_.fone, texto("FONE_CLIENTE"));
        cel(f_.uf, texto("UF_CLIENTE"));
        auto inscricao = ConsultaPropria(
            {QStringLiteral("Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ")});
        inscricao->ParamByName(QStringLiteral("inscricao"))->SetValue(texto("INSCRICAO_ESTADUAL_CLIENTE"));
        inscricao->ParamByName(QStringLiteral("tipo_pessoa"))->SetValue(texto("TIPO_PESSOA"));
        inscricao->ParamByName(QStringLiteral("uf"))->SetValue(texto("UF_CLIENTE"));
        inscricao->Open();
        cel(f_.inscricao, inscricao->FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"))->AsString());
        // A time such as 14:35:20 is cut to 14:35. It is read again for each page, so the pages of
        // one invoice can show different times.
        if (f_.hora)
            rd_.Imp(f_.horaSaida.linha, f_.horaSaida.coluna, format::TimeToStr(frame::DataServidor()).left(5));
    }

    void itens()
    {
        auto itens = abreItens(bruto("SEQUENCIAL_NOTA_SAIDA"));
        // quebraPagina needs the count from the first item on; First() then takes the query back
        // from its end.
        for (; !itens->Eof(); itens->Next())
            ++linhasNota_;
        itens->First();
        linha_ = f_.primeiroItem;
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        for (; !itens->Eof(); itens->Next()) {
            ++linhasPagina_;
            if (!campo("CODIGO_PRODUTO")->IsNull())
                cel(linha_, 1, RetRec(format::FormatFloat(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat()), 5), comp12);
            cel(linha_, f_.colunaCst, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), comp12);
            cel(linha_, f_.colunaUnidade, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3), comp12);
            cel(linha_, f_.colunaQuantidade, Mascara(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat(), 7), comp12);
            cel(linha_, f_.colunaPeso, Mascara(QString::fromLatin1(f_.mascaraPeso), campo("PESO")->AsFloat(), 6), comp12);
            cel(linha_, 72, Mascara(QStringLiteral("###,##0.00"), campo("VALOR_UNITARIO")->AsFloat(), 8), comp12);
            cel(linha_, 83, Mascara(kValor, campo("VALOR_TOTAL")->AsFloat(), 10), comp12);
            cel(linha_, 94, format::FormatFloat(QStringLiteral("#0"), campo("ICMS")->AsFloat()), comp12);
            // Added before the description goes on, so a page break between two of its pieces
            // already carries this item's amount.
            total_ += campo("VALOR_TOTAL")->AsFloat();
            const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(campo("DESCRICAO")->AsString()));
            cel(linha_, 7, descricao.left(40), comp12);
            // Five pieces of 40 at most: 95 characters print as 40, 40 and 15, and text beyond 200
            // is dropped. linhasNota_ began with one row per item, so each further piece has to be
            // added before the page test.
            for (int i = 1; i < 5 && descricao.size() > 40 * i; ++i) {
                ++linhasPagina_;
                ++linhasNota_;
                quebraPagina();
                cel(linha_, 7, descricao.mid(40 * i, 40), comp12);
            }
            // Called even when the page has room, since this is what moves linha_ to the next
            // item's row.
            quebraPagina();
        }
    }

    // A full page of an invoice longer than a page is closed with the carried total and
    // the next one opens under the header. The page is changed however many breaks were
    // foreseen: repeating the carry lines on one page would print over the form.
    void quebraPagina()
    {
        // With capacidade 18 and 40 rows the pages hold 18, 17 and 5, because the brought-forward
        // line takes one row of each later page. An invoice of exactly 18 rows stays on one page,
        // as the second test fails.
        if (linhasPagina_ >= f_.capacidade - (transportou_ ? 1 : 0) && linhasNota_ > f_.capacidade) {
            pendente_ = true;
            ++linha_;
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total_));
            // These boxes get their real contents from totais(), which runs after the last item
            // and so only on the last page.
            for (int i = 0; i < 22; ++i)
                rd_.Imp(f_.totais[i].linha, f_.totais[i].coluna, QString::fromLatin1(kAsteriscos[i]));
            // Must come before Novapagina, as this foot belongs to the page being closed.
            numeroFormulario(f_.numeroRodape);
            rd_.Novapagina();
            cabecalho();
            // One row above the item area, because the step below adds one. With primeiroItem 20,
            // the brought-forward line goes on row 20 and the next item on 21.
            linha_ = f_.primeiroItem - 1;
            linhasPagina_ = 0;
        }
        ++linha_;
        // transportou_ is set together with the line itself, so the page capacity drops by one
        // only once such a line has been printed.
        if (pendente_ && total_ > 0) {
            rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, total_));
            transportou_ = true;
            pendente_ = false;
            ++linha_;
        }
    }

    void observacao()
    {
        const QString obs = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        int linha = f_.primeiraObservacao;
        // The first row is written even when the text is empty. Three more may follow, so anything
        // beyond 360 characters is dropped.
        rd_.Imp(linha, 7, obs.left(90));
        for (int i = 1; i < 4 && obs.size() > 90 * i; ++i)
            rd_.Imp(++linha, 7, obs.mid(90 * i, 90));
    }

    void totais()
    {
        const auto v = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        QString cidade = texto("CIDADE_TRANSPORTADORA");
        // A size of 0 leaves the city whole.
        if (f_.tamanhoCidadeTransp)
            cidade = cidade.left(f_.tamanhoCidadeTransp);
        // Entries 0 to 9 are amounts, with a fixed zero at 2, 3 and 6; the carrier and the goods
        // follow from 10 on.
        const QString valores[22] = {v("BASE_ICMS"), v("IMPOSTO_ICMS"), zero, zero, v("TOTAL_PRODUTOS"),
                                     v("FRETE"), zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL"),
                                     texto("RAZAO_SOCIAL_TRANSPORTADORA"), texto("TIPO_FRETE"), texto("PLACA_VEICULO"),
                                     texto("CGC_TRANSPORTADORA"), texto("ENDERECO_TRANSPORTADORA"), cidade,
                                     texto("UF_TRANSPORTADORA"), texto("INSCRICAO_ESTADUAL_TRANSP"),
                                     texto("QUANTIDADE_VOLUMES"), texto("ESPECIE_VOLUMES"),
                                     format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")),
                                     format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO"))};
        for (int i = 0; i < 22; ++i)
            cel(f_.totais[i], valores[i]);
    }

    void adicional()
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        const QString obs = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        // 100 characters take three rows of 42, 42 and 16; text beyond 168 is not printed.
        for (int i = 0; i < 4 && (i == 0 || obs.size() > 42 * i); ++i)
            cel(f_.primeiraAdicional + i, f_.colunaAdicional, obs.mid(42 * i, 42), comp12);
    }

    const FormaVorlena& f_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_;
    // Holds a value only while a newly drawn number is in use, and stays empty for an invoice that
    // keeps its stored number.
    std::optional<NumeroAvulsa> sorteio_;
    double numero_ = 0;
    // linhasPagina_ counts item and description rows since the page was opened, without the
    // brought-forward line, while linhasNota_ covers the whole invoice.
    int linha_ = 0, linhasPagina_ = 0, linhasNota_ = 0;
    // The sum over all pages so far; a page break does not reset it.
    double total_ = 0;
    bool pendente_ = false, transportou_ = false;
};

} // namespace

// The printing object keeps references to both arguments but lasts only for this statement, so
// they need to stay valid just until the call returns. A null printer throws std::runtime_error.
void ImprimeFormaVorlena(const FormaVorlena& forma, void* printer)
{
    NotaVorlena(forma, printer).imprime();
}

} // namespace talvo::layouts
