/*
 * Decides whether an invoice item may be posted, working only on facts the caller has already
 * looked up. The checks run in a fixed order and stop at the first failure, so their order decides
 * which message the user sees. A refusal carries the text, the kind of dialog and, where one
 * applies, the control and page to focus; the page visibility flags select between the controls of
 * the combined tax page and those of the separate pages. An empty optional means the item passed.
 */
#include "standalone_invoice/RegrasItemNotaAvulsa.h"

namespace talvo::standalone_invoice {

// The pair of states fixes the one nature type accepted: SP to SP needs "DE", SP to RJ needs "FE"
// and SP to EX needs "EI". Codes are compared exactly, so lower case or padding does not match. An
// empty result means accepted.
QString RecusaNaturezaOperacao(bool existe, const QString& tipoNatureza, const QString& ufEmpresa,
                               const QString& ufDestinatario)
{
    if (!existe)
        return QStringLiteral("Natureza de Operação inexistente !");
    const bool exterior = ufDestinatario == QLatin1String("EX");
    if (ufEmpresa == ufDestinatario && tipoNatureza != QLatin1String("DE"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    if (exterior && tipoNatureza != QLatin1String("EI"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    // Without `!exterior`, an "EI" nature for a recipient abroad would pass the test above and
    // then be refused here for not being "FE".
    if (ufEmpresa != ufDestinatario && tipoNatureza != QLatin1String("FE") && !exterior)
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    return {};
}

namespace {

// Decodes the literal as UTF-8 because the messages contain accented letters. Leaving out `campo`
// and `pagina` gives a refusal that moves no focus.
RecusaItem recusa(const char* mensagem, FormaMensagem forma, const QString& campo = {}, const QString& pagina = {})
{
    return {QString::fromUtf8(mensagem), forma, campo, pagina};
}

std::optional<RecusaItem> verificaCampos(const FatosItem& f)
{
    // Both limits are inclusive: 0 and 100 pass, while 100.5 and -1 are refused.
    if (f.icmsDiferido > 100)
        return recusa("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!",
                      FormaMensagem::CaixaAtencao);
    if (f.icmsDiferido < 0)
        return recusa("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
                      FormaMensagem::CaixaAtencao);

    // If both the combined page and the IVA page are visible, the combined page wins. The separate
    // ICMS page is the fallback when neither is.
    if (f.descricaoSituacaoIcms.isEmpty()) {
        if (f.paginaImpostosVisivel)
            return recusa("Situação tributária do ICMS não informada ou inválida!", FormaMensagem::Erro,
                          QStringLiteral("DBEdit25"), QStringLiteral("tsImpostos"));
        if (f.paginaIvaVisivel)
            return recusa("Rubro não informado ou inválido!", FormaMensagem::Erro, QStringLiteral("edtRubro"),
                          QStringLiteral("tsIVA"));
        return recusa("Situação tributária do ICMS não informada ou inválida!", FormaMensagem::Erro,
                      QStringLiteral("DBEdit47"), QStringLiteral("tsICMS"));
    }
    // With the IVA page visible the IPI situation is not required, and the PIS/COFINS block
    // further down is skipped on the same condition.
    if (!f.paginaIvaVisivel && f.descricaoSituacaoIpi.isEmpty()) {
        if (f.paginaImpostosVisivel)
            return recusa("Situação tributária do IPI não informada ou inválida!", FormaMensagem::Erro,
                          QStringLiteral("DBEdit18"), QStringLiteral("tsImpostos"));
        return recusa("Situação tributária do IPI não informada ou inválida!", FormaMensagem::Erro,
                      QStringLiteral("DBEdit48"), QStringLiteral("tsIPI"));
    }

    if (f.naturezaInformada) {
        const QString m = RecusaNaturezaOperacao(f.naturezaExiste, f.tipoNatureza, f.ufEmpresa, f.ufDestinatario);
        if (!m.isEmpty()) {
            if (f.paginaImpostosVisivel)
                return RecusaItem{m, FormaMensagem::Erro, QStringLiteral("DBEdit15"), QStringLiteral("tsImpostos")};
            // Built directly because the message is already a QString, while `recusa` takes a
            // UTF-8 literal.
            return RecusaItem{m, FormaMensagem::Erro, QStringLiteral("DBEdit46"), QStringLiteral("TabSheetComplemento")};
        }
    }

    if (f.controlePatrimonial) {
        if (f.objetoCustoInformado && !f.objetoCustoAtivo)
            return recusa("Objeto de Custo não está ativo! ", FormaMensagem::Erro);
        if (f.tipoBaixaInformado && f.operacaoControlePatrimonial == QLatin1String("T") && !f.tipoBaixaDeTransferencia)
            return recusa("É necessário informar um Tipo de Baixa de Transferência! ", FormaMensagem::Erro);
    }

    // An empty function counts as passing and must not be called, since that would throw. The
    // refusal has no text because the callback has shown its own, so callers must test the
    // optional and not the message. Moving this call earlier would show that message ahead of the
    // refusals above.
    if (f.produtoServicoValido && !f.produtoServicoValido())
        return RecusaItem{QString(), FormaMensagem::Nenhuma, QString(), QString()};

    if (!f.paginaIvaVisivel) {
        // Method B lets the PIS situation stay blank, but only while the combined tax page is
        // visible; on the separate pages a blank one is refused whatever the method.
        const bool metodoB = f.paginaImpostosVisivel && f.metodoPisCofins == QLatin1String("METODO_B");
        if (!f.situacaoPis.isEmpty()) {
            if (!f.situacaoPisCadastrada)
                return f.paginaImpostosVisivel
                    ? recusa("Situação Tributária do PIS/COFINS não cadastrada!", FormaMensagem::Erro,
                             QStringLiteral("DBEdit43"), QStringLiteral("tsImpostos"))
                    : recusa("Situação Tributária do PIS/COFINS não cadastrada!", FormaMensagem::Erro,
                             QStringLiteral("DBEdit29"), QStringLiteral("tsPIS"));
            // The two situations are compared only on the separate pages; with the combined page
            // visible a differing COFINS situation is not examined here.
            if (!f.paginaImpostosVisivel && f.situacaoCofins != f.situacaoPis)
                return recusa("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!",
                              FormaMensagem::Aviso, QStringLiteral("DBEdit40"), QStringLiteral("tsCOFINS"));
        } else if (!metodoB) {
            return f.paginaImpostosVisivel
                ? recusa("É necessário informar a situação tributária de PIS/COFINS!", FormaMensagem::Erro,
                         QStringLiteral("DBEdit43"), QStringLiteral("tsImpostos"))
                : recusa("É necessário informar a situação tributária de PIS/COFINS!", FormaMensagem::Erro,
                         QStringLiteral("DBEdit29"), QStringLiteral("tsPIS"));
        }
    }

    if (f.tipo == QLatin1String("P") && f.cfopCombustivel && !f.produtoComCodigoAnp)
        return recusa("A natureza de operação informada é de notas fiscais de combustível e o produto informado não "
                      "possui um código ANP cadastrado. Por favor verifique!",
                      FormaMensagem::Erro, QStringLiteral("DBEdit15"));

    // Code 0 stands for no warehouse given, so the stock row is required only for other codes.
    if (f.codigoAlmoxarifado != 0 && !f.estoqueDoMaterial)
        return recusa("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba "
                      "Estoque.",
                      FormaMensagem::Aviso);
    return std::nullopt;
}

} // namespace

std::optional<RecusaItem> VerificaItemAntesGravar(const FatosItem& f)
{
    // An electronic service invoice skips the field checks, including the product callback, but
    // the asset count below still applies to it.
    if (!f.notaServicoEletronica)
        if (auto r = verificaCampos(f))
            return r;
    // Equal counts pass: 5 assets for a quantity of 5 are accepted, 5 for 4.5 are refused.
    if (f.quantidadeBens > f.quantidade)
        return recusa("A quantidade de bens não pode ser maior que a quantidade total de itens!", FormaMensagem::Aviso,
                      QStringLiteral("DBEdit2"));
    return std::nullopt;
}

} // namespace talvo::standalone_invoice
