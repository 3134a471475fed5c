/*
 * Checks the price of a returned item against its price table and works out the table price and
 * minimum to keep with it. RegrasPrecoItemDevolucao runs in stages: the product must belong to the
 * table, the unit price must reach the floor, and then the return type and the agent's commission
 * decide which table price is handed back. A refusal does not come back as a result: recusa shows
 * the message and aborts, so a returned PrecoItemDevolucao means that the checks which applied
 * were passed.
 */
#include "invoicing/U_DevolucaoItemPreco.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <cfenv>
#include <cmath>

namespace talvo::invoicing {

namespace {

// Callers have no return after it and read on as if the check had passed, so they count on Abort
// leaving by exception.
void recusa(const QString& mensagem, ui::MsgDlgType tipo)
{
    ui::MessageDlg(mensagem, tipo, {ui::mbOK});
    ui::Abort();
}

// "%.2F" with the Brazilian decimal comma.
QString valor2(double v)
{
    // No thousands separator is written: 1234.5 gives "1234,50".
    return QString::asprintf("%.2f", v).replace(u'.', u',');
}

} // namespace

// Ties go to the even digit: with two places 0.125 becomes 0.12 and 0.375 becomes 0.38.
double ArredondaValores(int Casas, double Vr)
{
    const double fator = std::pow(10.0, Casas);
    // nearbyint obeys the thread's current rounding mode, so the mode is set for this one call and
    // then put back for the rest of the program.
    const int antes = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(Vr * fator) / fator;
    std::fesetround(antes);
    return r;
}

PrecoItemDevolucao RegrasPrecoItemDevolucao(const ItemPrecoDevolucao& item)
{
    // Each query belongs to its unique_ptr and is released at the end of its block, also when
    // recusa leaves the function midway.
    auto consulta = [](const QStringList& sql) {
        auto q = std::make_unique<db::Query>();
        q->SetDatabase(&frame::Data_Base());
        q->SQL().setLines(sql);
        return q;
    };
    PrecoItemDevolucao r;
    {
        auto q = consulta({QStringLiteral("SELECT 1 FROM talvo_ven.item_preco"),
                           QStringLiteral(" WHERE sequencial_tabela_preco = :tabela AND sequencial_produto = :produto")});
        q->ParamByName(QStringLiteral("tabela"))->SetAsFloat(item.sequencialTabelaPreco);
        q->ParamByName(QStringLiteral("produto"))->SetAsFloat(item.sequencialProduto);
        q->Open();
        if (q->IsEmpty())
            recusa(QStringLiteral("Este produto não pertence à esta tabela! "), ui::mtError);
    }
    // Kept because two later paths return the table price the item came with instead of a
    // calculated one.
    const double tabelaAnterior = item.valorUnitarioTabela;
    double precoMinimo = 0;
    // A setting that is empty or not a number converts to 0, and the whole price calculation is
    // then skipped.
    if (frame::ValorConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO")).toInt() == 1) {
        auto t = consulta({QStringLiteral("SELECT tipo_preco FROM talvo_ven.tabela_preco WHERE sequencial_tabela_preco = :tabela")});
        t->ParamByName(QStringLiteral("tabela"))->SetAsFloat(item.sequencialTabelaPreco);
        t->Open();
        const QString tipoPreco = t->IsEmpty() ? QString() : t->Fields()[0]->AsString();
        // Tables of type CA or CO are priced with the configured condition instead of the item's
        // own. Zero means no replacement: for other types, or when the setting is empty, the
        // item's condition is sent.
        double vista = 0;
        if (tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO"))
            vista = frame::ValorConfiguracao(QStringLiteral("condicao_pagamento_vista")).toDouble();
        auto p = consulta({
            QStringLiteral("SELECT * FROM TABLE(TALVO_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,"),
            QStringLiteral("  :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA,"),
            QStringLiteral("  :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO))"),
        });
        p->ParamByName(QStringLiteral("SEQ_TABELA_PRECO"))->SetAsFloat(item.sequencialTabelaPreco);
        p->ParamByName(QStringLiteral("SEQ_PRODUTO"))->SetAsFloat(item.sequencialProduto);
        p->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(item.codigoEmpresa);
        p->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(item.codigoCliente);
        p->ParamByName(QStringLiteral("SEQ_CONDICAO_PAGAMENTO"))
            ->SetAsFloat(vista != 0 ? vista : item.sequencialCondicaoPagamento);
        p->ParamByName(QStringLiteral("DATA"))->SetAsDateTime(item.dataEmissao.startOfDay());
        // The item's own product line (the window never filled the line it passed).
        p->ParamByName(QStringLiteral("SEQUENCIAL_LINHA"))->SetAsFloat(item.sequencialLinha);
        p->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->SetAsFloat(item.sequencialRegiaoVenda);
        p->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetAsFloat(item.codigoRepresentante);
        p->ParamByName(QStringLiteral("SEQ_ESPECIE_COBRANCA"))->SetAsFloat(item.idEspecieCobranca);
        p->ParamByName(QStringLiteral("ID_SECAO_COMERCIAL"))->SetAsFloat(item.idSecaoComercial);
        // For unit type P the quantity already is the weight. Otherwise it is multiplied by the
        // gross weight: 10 units of 2.5 send 25.
        p->ParamByName(QStringLiteral("PESO"))
            ->SetAsFloat(item.tipoUnidade == QLatin1String("P") ? item.quantidade : item.quantidade * item.pesoBruto);
        p->Open();
        auto campo = [&](const char* nome) { return p->FieldByName(QString::fromLatin1(nome)); };
        precoMinimo = campo("PRECO_MINIMO")->AsFloat();
        // Both sides of each comparison are rounded to two places, so a price of 9.996 counts as
        // 10.00 and passes a floor of 10.00.
        const double unitario = ArredondaValores(2, item.valorUnitario);
        // A table derived from a base table is checked against the base prices, and PRECO_MINIMO
        // is then not compared; it is the floor only for a table without a base.
        if (campo("TABELA_PRECO_BASE")->AsFloat() != 0) {
            if (campo("SEQUENCIAL_PRODUTO_BASE")->IsNull())
                recusa(QStringLiteral("O Produto ") + item.codigoProduto + QStringLiteral(" não está informado na Tabela Base ")
                           + campo("NUMERO_TABELA_BASE")->AsString() + QStringLiteral(" .Verifique!"),
                       ui::mtWarning);
            const double base = campo("PRECO_BASE")->AsFloat();
            const double liberado = campo("PRECO_LIBERADO")->AsFloat();
            const double promocao = ArredondaValores(2, campo("PRECO_PROMOCAO")->AsFloat());
            const QString mensagem = QStringLiteral("Valor unitário não pode ser menor que %1 !");
            // Below the base price, a released price decides alone if there is one, then a
            // promotional price, and with neither the item is refused. With base 10.00 and unit
            // price 9.00, a released 8.50 passes, a promotion of 9.20 without a release refuses
            // naming 9,20, and no exception at all refuses naming 10,00.
            if (ArredondaValores(2, base) > unitario) {
                if (liberado > 0) {
                    if (unitario < ArredondaValores(2, liberado))
                        recusa(mensagem.arg(valor2(liberado)), ui::mtWarning);
                } else if (promocao <= 0)
                    recusa(mensagem.arg(valor2(base)), ui::mtWarning);
                else if (unitario < promocao)
                    recusa(mensagem.arg(valor2(promocao)), ui::mtWarning);
            }
        } else if (unitario < ArredondaValores(2, precoMinimo))
            recusa(QStringLiteral("Valor unitário não pode ser menor que %1 !").arg(valor2(precoMinimo)), ui::mtWarning);
        // Set only when the price table rules have run; the minimum price and minimum negotiated
        // weight are filled on this path alone.
        r.calculado = true;
        r.valorUnitarioTabela = precoMinimo;
        r.valorUnitarioMinimo = precoMinimo;
        r.pesoMinimoNegociado = campo("PESO_MINIMO_NEGOCIADO")->AsFloat();
    } else
        r.valorUnitarioTabela = tabelaAnterior;
    // This return type keeps the table price the item brought, undoing the one just assigned. The
    // checks above have still been applied, and the calculated minimums stay in the result.
    if (item.tipoDevolucao == 1) {
        r.valorUnitarioTabela = tabelaAnterior;
        return r;
    }
    auto c = consulta({QStringLiteral("SELECT t.composicao FROM talvo_fin.tipo_comissao t, talvo_fin.representante_comissao r"),
                       QStringLiteral(" WHERE t.codigo_tipo_comissao = r.codigo_tipo_comissao"),
                       QStringLiteral("   AND r.codigo_representante = :representante")});
    c->ParamByName(QStringLiteral("representante"))->SetAsFloat(item.codigoRepresentante);
    c->Open();
    // Only agents whose commission type has composition O go on to the last stage; for the others
    // the table price set so far stands.
    if (c->IsEmpty() || c->Fields()[0]->AsString() != QLatin1String("O"))
        return r;
    if (frame::ValorConfiguracao(QStringLiteral("valor_unitario_tabela_preco")).toString() == QLatin1String("T")) {
        auto v = consulta({QStringLiteral("SELECT TALVO_VEN.PKG_TABELA_PRECO.valor_unitario_tabela(:tabela, :produto, :linha,"),
                           QStringLiteral("       :condicao, :cliente, :regiao) valor_tabela FROM DUAL")});
        v->ParamByName(QStringLiteral("tabela"))->SetAsFloat(item.sequencialTabelaPreco);
        v->ParamByName(QStringLiteral("produto"))->SetAsFloat(item.sequencialProduto);
        v->ParamByName(QStringLiteral("linha"))->SetAsFloat(item.sequencialLinha);
        // The item's own payment condition goes in here, even where the configured one replaced it
        // in the calculation above.
        v->ParamByName(QStringLiteral("condicao"))->SetAsFloat(item.sequencialCondicaoPagamento);
        v->ParamByName(QStringLiteral("cliente"))->SetAsFloat(item.codigoCliente);
        v->ParamByName(QStringLiteral("regiao"))->SetAsFloat(item.sequencialRegiaoVenda);
        v->Open();
        // A select from DUAL gives exactly one row, so no test for an empty result is needed.
        r.valorUnitarioTabela = v->Fields()[0]->AsFloat();
    } else
        r.valorUnitarioTabela = precoMinimo;
    return r;
}

} // namespace talvo::invoicing
