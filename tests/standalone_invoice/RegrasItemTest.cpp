// The checks an item passes before its row is posted, each refusal in its order.

#include "standalone_invoice/RegrasItemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

namespace talvo::standalone_invoice {
namespace {

// An item that passes every check: same-state nature, known situations.
FatosItem itemValido()
{
    FatosItem f;
    f.descricaoSituacaoIcms = QStringLiteral("TRIBUTADA INTEGRALMENTE");
    f.descricaoSituacaoIpi = QStringLiteral("SAIDA TRIBUTADA");
    f.naturezaInformada = true;
    f.naturezaExiste = true;
    f.tipoNatureza = QStringLiteral("DE");
    f.ufEmpresa = QStringLiteral("MT");
    f.ufDestinatario = QStringLiteral("MT");
    f.situacaoPis = QStringLiteral("01");
    f.situacaoCofins = QStringLiteral("01");
    f.situacaoPisCadastrada = true;
    f.quantidade = 2;
    return f;
}

const char* const diferidoMaior = "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!";
const char* const diferidoMenor =
    "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!";
const char* const semIcms = "Situação tributária do ICMS não informada ou inválida!";
const char* const semIpi = "Situação tributária do IPI não informada ou inválida!";
const char* const dentro = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
const char* const exportacao = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
const char* const fora = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
const char* const semPis = "É necessário informar a situação tributária de PIS/COFINS!";
const char* const bens = "A quantidade de bens não pode ser maior que a quantidade total de itens!";

TEST(RegrasItem, EachRefusalInItsOrder)
{
    const struct {
        const char* nome;
        std::function<void(FatosItem&)> muda;
        const char* mensagem; // nullptr: passes
        FormaMensagem forma;
        const char* campo;
    } casos[] = {
        {"valid item", [](FatosItem&) {}, nullptr, FormaMensagem::Erro, ""},
        {"product check not asked after an earlier refusal",
         [](FatosItem& f) { f.naturezaExiste = false; f.produtoServicoValido = [] { ADD_FAILURE(); return false; }; },
         "Natureza de Operação inexistente !", FormaMensagem::Erro, "DBEdit15"},
        {"deferred 100 passes", [](FatosItem& f) { f.icmsDiferido = 100; }, nullptr, FormaMensagem::Erro, ""},
        {"deferred 100.01", [](FatosItem& f) { f.icmsDiferido = 100.01; f.descricaoSituacaoIcms.clear(); },
         diferidoMaior, FormaMensagem::CaixaAtencao, ""},
        {"deferred -0.01", [](FatosItem& f) { f.icmsDiferido = -0.01; }, diferidoMenor, FormaMensagem::CaixaAtencao, ""},
        {"ICMS situation before IPI", [](FatosItem& f) { f.descricaoSituacaoIcms.clear(); f.descricaoSituacaoIpi.clear(); },
         semIcms, FormaMensagem::Erro, "DBEdit25"},
        {"Rubro on the IVA layout",
         [](FatosItem& f) { f.descricaoSituacaoIcms.clear(); f.paginaImpostosVisivel = false; f.paginaIvaVisivel = true; },
         "Rubro não informado ou inválido!", FormaMensagem::Erro, "edtRubro"},
        {"ICMS situation on the complement page",
         [](FatosItem& f) { f.descricaoSituacaoIcms.clear(); f.paginaImpostosVisivel = false; }, semIcms,
         FormaMensagem::Erro, "DBEdit47"},
        {"IPI situation before the nature", [](FatosItem& f) { f.descricaoSituacaoIpi.clear(); f.naturezaExiste = false; },
         semIpi, FormaMensagem::Erro, "DBEdit18"},
        {"IPI not asked on the IVA layout", [](FatosItem& f) { f.descricaoSituacaoIpi.clear(); f.paginaIvaVisivel = true; },
         nullptr, FormaMensagem::Erro, ""},
        {"unknown nature", [](FatosItem& f) { f.naturezaExiste = false; }, "Natureza de Operação inexistente !",
         FormaMensagem::Erro, "DBEdit15"},
        {"same states, type FE", [](FatosItem& f) { f.tipoNatureza = QStringLiteral("FE"); }, dentro, FormaMensagem::Erro,
         "DBEdit15"},
        {"abroad, type FE: the export message only",
         [](FatosItem& f) { f.ufDestinatario = QStringLiteral("EX"); f.tipoNatureza = QStringLiteral("FE"); },
         exportacao, FormaMensagem::Erro, "DBEdit15"},
        {"other state, type DE on the complement page",
         [](FatosItem& f) { f.ufDestinatario = QStringLiteral("SP"); f.paginaImpostosVisivel = false; }, fora,
         FormaMensagem::Erro, "DBEdit46"},
        {"nature not informed is not checked", [](FatosItem& f) { f.naturezaInformada = false; f.naturezaExiste = false; },
         nullptr, FormaMensagem::Erro, ""},
        {"inactive cost object",
         [](FatosItem& f) { f.controlePatrimonial = true; f.objetoCustoInformado = true; f.tipoBaixaInformado = true;
                            f.operacaoControlePatrimonial = QStringLiteral("T"); },
         "Objeto de Custo não está ativo! ", FormaMensagem::Erro, ""},
        {"write-off type not a transfer",
         [](FatosItem& f) { f.controlePatrimonial = true; f.tipoBaixaInformado = true;
                            f.operacaoControlePatrimonial = QStringLiteral("T"); },
         "É necessário informar um Tipo de Baixa de Transferência! ", FormaMensagem::Erro, ""},
        {"assets not in use: no asset checks",
         [](FatosItem& f) { f.objetoCustoInformado = true; f.tipoBaixaInformado = true;
                            f.operacaoControlePatrimonial = QStringLiteral("T"); },
         nullptr, FormaMensagem::Erro, ""},
        {"product check refuses with its own message",
         [](FatosItem& f) { f.produtoServicoValido = [] { return false; }; f.situacaoPis.clear(); }, "", FormaMensagem::Nenhuma, ""},
        {"PIS situation unknown", [](FatosItem& f) { f.situacaoPisCadastrada = false; },
         "Situação Tributária do PIS/COFINS não cadastrada!", FormaMensagem::Erro, "DBEdit43"},
        {"COFINS differs from PIS on the complement page",
         [](FatosItem& f) { f.paginaImpostosVisivel = false; f.situacaoCofins = QStringLiteral("06"); },
         "Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", FormaMensagem::Aviso, "DBEdit40"},
        {"PIS situation empty", [](FatosItem& f) { f.situacaoPis.clear(); }, semPis, FormaMensagem::Erro, "DBEdit43"},
        {"PIS situation empty, method B fills it",
         [](FatosItem& f) { f.situacaoPis.clear(); f.metodoPisCofins = QStringLiteral("METODO_B"); }, nullptr,
         FormaMensagem::Erro, ""},
        {"PIS situation empty on the complement page, method B does not help",
         [](FatosItem& f) { f.situacaoPis.clear(); f.metodoPisCofins = QStringLiteral("METODO_B");
                            f.paginaImpostosVisivel = false; },
         semPis, FormaMensagem::Erro, "DBEdit29"},
        {"fuel nature without ANP code",
         [](FatosItem& f) { f.cfopCombustivel = true; f.codigoAlmoxarifado = 3; },
         "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
         "código ANP cadastrado. Por favor verifique!",
         FormaMensagem::Erro, "DBEdit15"},
        {"fuel nature on a service is not checked", [](FatosItem& f) { f.cfopCombustivel = true; f.tipo = QStringLiteral("S"); },
         nullptr, FormaMensagem::Erro, ""},
        {"warehouse without stock row", [](FatosItem& f) { f.codigoAlmoxarifado = 3; f.quantidadeBens = 5; },
         "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.",
         FormaMensagem::Aviso, ""},
        {"3 assets on quantity 2", [](FatosItem& f) { f.quantidadeBens = 3; }, bens, FormaMensagem::Aviso, "DBEdit2"},
        {"3 assets on quantity 3", [](FatosItem& f) { f.quantidadeBens = 3; f.quantidade = 3; }, nullptr,
         FormaMensagem::Erro, ""},
        {"electronic service note skips the field checks but not the asset count",
         [](FatosItem& f) { f.notaServicoEletronica = true; f.descricaoSituacaoIcms.clear(); f.quantidadeBens = 3; },
         bens, FormaMensagem::Aviso, "DBEdit2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        FatosItem f = itemValido();
        c.muda(f);
        const auto r = VerificaItemAntesGravar(f);
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value()) << r->mensagem.toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->forma, c.forma);
        EXPECT_EQ(r->campo, QString::fromLatin1(c.campo));
    }
}

} // namespace
} // namespace talvo::standalone_invoice
