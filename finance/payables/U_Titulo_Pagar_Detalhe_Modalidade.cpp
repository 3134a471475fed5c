/*
 * Builds and drives the detail window for one payment-method row of a payable title, with a tab
 * for each bank page. Static tables name the tabs, sub-pages, controls and columns; the
 * constructor turns them into widgets, and later code finds those widgets again by object name.
 * Showing the window, changing tab or choosing a payment form turns the row into an input record,
 * passes it to rule functions and applies the effects they return to the widgets and to the row.
 * Bill fields are typed into a grid filled from the row, and are copied back on leaving a field,
 * on scrolling and before saving. The row itself belongs to the editor, and a value reaches it
 * only while it is being edited or inserted.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/FormaLancamentoRegras.h"
#include "finance/payables/PaginaModalidadeBancos.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "platform/dataaware/DBCtrlGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QEvent>

#include <array>
#include <string_view>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;
using dataaware::TPageControl;
using dataaware::TTabSheet;

namespace {

// The name becomes the tab sheet's object name and is read as Latin-1, while the caption is read
// as UTF-8, so accented text belongs in the caption alone. The name also carries meaning:
// subPaginaDe searches it for fragments such as "Dup", "Tribut" or "pix".
struct SubPagina {
    const char* nome;
    const char* legenda;
};

// A bank page: its tab, the sub-page control, the payment-form combo, the suffix of
// its favoured panels and account edits, and its sub-pages (the first takes the account).
struct PaginaDef {
    // This is also the key by which favorecidoDe and controlesPagina recognise the page. A page
    // renamed here but not there would get the last favoured set in favorecidoDe and no further
    // controls.
    const char* nome;
    const char* legenda;
    // Object name of the inner page control. The effects that activate a sub-page look it up by
    // this name.
    const char* controle;
    // For a fixed-list page this name also selects the entries through ItensFormaLancamento, and
    // it is the name escolheForma passes on to the form rules.
    const char* combo;
    // When true, the combo holds fixed texts and is bound to DESCRICAO_MODALIDADE. When false, it
    // is a look-up on the bank's own list and is bound to the code in MODALIDADE_PAGAMENTO.
    bool listaFixa;
    // Must hold at least one entry: criaPaginas puts the account block on the first, and
    // subPaginaDe falls back to index 0 when a control's name tells nothing.
    std::vector<SubPagina> subs;
};

// Captions shared by several pages. They hold UTF-8 text and must be decoded as such before
// display.
const char* kCC = "Crédito em Conta Corrente";
const char* kDup = "Liquidação de Títulos em Carteira de Cobrança";
const char* kBar = "Contas e Tributos com Código de Barras";

// Built on the first call and kept for the life of the program, so references into it stay valid.
// The order of the entries is the order in which the tabs are created.
const std::vector<PaginaDef>& paginas()
{
    // Names are looked up over the whole window, so they must be unique across pages and not just
    // within one. They must also match, letter for letter, the names used in conteudos,
    // criaPaginas and criaGrades; TabIpvaBradeco, for instance, is spelled the same way there.
    static const std::vector<PaginaDef> p = {
        {"TabBradesco", "Bradesco", "PageControl2", "DBComboBox1", true,
         {{"TabSheet_cc", kCC}, {"TabSheet_doc", "DOC - Documento de Ordem de Crédito"},
          {"TabSheet_terceiro", "Título de Terceiro"}, {"TabSheet_ChequeOp", "Cheque OP"},
          {"TabDDA", "Rastreamento de Títulos (DDA)"}}},
        {"TabHSBC", "HSBC", "PageControl3", "DBComboBox2", true,
         {{"TabSheet1", kCC}, {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC"}}},
        {"TabBrasil", "Banco do Brasil", "pgFormaLancBB", "dbFormaLancamento", true,
         {{"TabCreditoCCBB", kCC}, {"TabDupBancariaBB", kDup}, {"TabTributoBB", "Tributo"}}},
        {"TabReal", "Banco Real", "pgFormaLancReal", "dbFormaLancamentoReal", true,
         {{"TabCreditoCCReal", kCC}, {"TabDupBancariaReal", kDup}, {"TabTributoReal", "Tributo "},
          {"TabIpvaReal", "Ipva"}}},
        {"TabUnibanco", "Unibanco", "pgFormaLancUnb", "dbFormaLancamentoUnb", true,
         {{"TabCreditoCCUnb", kCC}, {"TabDupBancariaUnb", kDup}, {"TabTributoUnb", "Tributo "}}},
        {"TabCitibank", "CitiBank", "pgFormaLancCtb", "dbFormaLancamentoCtb", true,
         {{"TabCreditoCCCtb", kCC}, {"TabDupBancariaCtb", kDup}}},
        {"TabItau", "Itaú", "pgFormaLancItau", "dbFormaLancamentoItau", true,
         {{"TabCreditoCCItau", kCC}, {"TabDupBancariaItau", kDup}, {"TabTributoItau", "Tributo "},
          {"TabIpvaItau", "Ipva"}, {"tbPIX", "Pix"}}},
        {"TabSantander", "Santander", "pgFormaLancSantander", "dbFormaLancamentoSantander", true,
         {{"TabCreditoCCSantander", kCC}, {"TabDupBancariaSantander", kDup}, {"TabTributoSantander", "Tributo "},
          {"TabIpvaSantander", "Ipva"}, {"TabContasTributosComCodigoBarrasSantander", kBar}}},
        {"TabBradescoCNAB240", "Bradesco", "pgFormaLancBradesco", "DBCBFormaLancamentoBradesco", true,
         {{"TabCreditoCCBradesco", kCC}, {"TabDupBancariaBradesco", kDup}, {"TabTributoBradesco", "Tributo "},
          {"TabIpvaBradeco", "Ipva"}, {"TabContasTributosComCodigoBarras", kBar}, {"TabPix", "Pix"}}},
        {"TbSSicoob", "SICOOB", "PgCSicoob", "DBLkC_ModalidadeSicoob", false,
         {{"TbSCreditoCCSicoob", kCC}, {"TbSDupBancariaSicoob", kDup},
          {"TbSContasTributosComCodigoBarrasSicoob", kBar}, {"TbSTributoSicoob", "Tributo "}}},
        {"tabSofisa", "Sofisa", "pgcSofisaTipoDocumentos", "cmbSofisaModalidade", false,
         {{"tabSofisaContaCorrente", kCC}, {"tabSofisaTT", kDup}, {"tabSofisaContasTributosComCodigoBarras", kBar},
          {"tabSofisaTributo", "Tributo"}, {"tabSofisaPIX", "PIX"}}},
        {"tabBanrisul", "Banrisul", "pgcBanrisulTipoDocumentos", "cmbBanrisulModalidade", false,
         {{"tabBanrisulContaCorrente", kCC}, {"tabBanrisulTT", kDup},
          {"tabBanrisulContasTributosComCodigoBarras", kBar}, {"tabBanrisulTributo", "Tributo"}}},
        {"tabSafra", "Safra", "pgcSafraTipoDocumentos", "cmbSafraModalidade", false,
         {{"tabSafraContaCorrente", kCC}, {"tabSafraTitulo", kDup}}},
    };
    return p;
}

// The favoured panel pair of a page (name panel, document panel inside it), its account
// edits (bank, agency, agency digit, account, account digit) and its bank look-up.
struct Favorecido {
    // Object names of the two frames. criaPaginas makes the document frame a child of the name
    // frame, so hiding the name frame hides both.
    QString nome, documento;
    // Needs exactly five names, since criaPaginas walks indexes 0 to 4 in step with its own lists
    // of columns and labels. A swapped pair would bind an edit to its neighbour's column.
    QStringList conta;
    // Object name given to the button beside the bank edit. bloqueiaFavorecido disables look-up
    // buttons by such names.
    QString pesquisa;
};

// A chain of comparisons on the page name, using small helpers for the naming patterns the pages
// share. The final return has no test of its own, so a page name not matched above it gets that
// set as well.
Favorecido favorecidoDe(const QString& pagina)
{
    // Pattern with the page word in the middle: "Sicoob" gives edtSicoobCodigoBanco,
    // edtSicoobAgencia, edtSicoobDigitoAgencia, edtSicoobConta and edtSicoobDigitoConta. The
    // callers below replace the first of these through comBanco.
    const auto antigo = [](const char* s) {
        const QString b = QString::fromLatin1(s);
        return QStringList{QStringLiteral("edt%1CodigoBanco").arg(b), QStringLiteral("edt%1Agencia").arg(b),
                           QStringLiteral("edt%1DigitoAgencia").arg(b), QStringLiteral("edt%1Conta").arg(b),
                           QStringLiteral("edt%1DigitoConta").arg(b)};
    };
    // Pattern with the page word at the end and the bank edit named apart: "BB" with
    // "dbeCodBancoForn" gives dbeCodBancoForn, dbAgFornBB, dbDigAgFornBB, dbCcFornBB and
    // dbDigCcFornBB.
    const auto fixo = [](const char* s, const char* banco) {
        const QString b = QString::fromLatin1(s);
        return QStringList{QString::fromLatin1(banco), QStringLiteral("dbAgForn%1").arg(b),
                           QStringLiteral("dbDigAgForn%1").arg(b), QStringLiteral("dbCcForn%1").arg(b),
                           QStringLiteral("dbDigCcForn%1").arg(b)};
    };
    // Gives the frame pair for a suffix: "BB" becomes pnlFavorecidoBB and pnlDadosFavorecidoBB.
    const auto par = [](const char* s) {
        const QString b = QString::fromLatin1(s);
        return std::pair{QStringLiteral("pnlFavorecido%1").arg(b), QStringLiteral("pnlDadosFavorecido%1").arg(b)};
    };
    // Joins both patterns for the pages whose frames and account edits use one and the same
    // suffix.
    auto f = [&](const char* s, const char* banco, const char* pesquisa) {
        auto [n, d] = par(s);
        return Favorecido{n, d, fixo(s, banco), QString::fromLatin1(pesquisa)};
    };
    // The suffix BradescoDoc keeps these names apart from those of TabBradescoCNAB240, which uses
    // plain Bradesco. With equal names a look-up by name would find just one of the two widgets.
    if (pagina == QLatin1String("TabBradesco"))
        return {QStringLiteral("pnlFavorecidoBradescoDoc"), QStringLiteral("pnlDadosFavorecidoBradescoDoc"),
                fixo("BradescoDoc", "DBEdit19"), QStringLiteral("SpeedButton2")};
    // The list follows the role of each edit and not its number, so DBEdit9, the agency digit,
    // stands before DBEdit8, the account. DBEdit6 is the bank edit whose text escolheForma reads
    // to tell whether the bank is blank.
    if (pagina == QLatin1String("TabHSBC"))
        return {QStringLiteral("pnlFavorecidoHSBC"), QStringLiteral("pnlDadosFavorecidoHSBC"),
                {QStringLiteral("DBEdit6"), QStringLiteral("DBEdit7"), QStringLiteral("DBEdit9"), QStringLiteral("DBEdit8"),
                 QStringLiteral("DBEdit10")},
                QStringLiteral("SpeedButton8")};
    if (pagina == QLatin1String("TabBrasil"))
        return f("BB", "dbeCodBancoForn", "psqBancoBB1");
    if (pagina == QLatin1String("TabReal"))
        return f("Real", "dbeCodBancoFornReal", "psqBancoReal1");
    if (pagina == QLatin1String("TabUnibanco"))
        return f("Unb", "dbeCodBancoFornUnb", "psqBancoUnb1");
    if (pagina == QLatin1String("TabCitibank"))
        return f("Ctb", "dbeCodBancoFornCtb", "psqBancoCtb1");
    if (pagina == QLatin1String("TabItau"))
        return f("Itau", "dbeCodBancoFornItau", "psqBancoItau1");
    if (pagina == QLatin1String("TabSantander"))
        return f("Santander", "dbeCodBancoFornSantander", "psqBancoSantander1");
    if (pagina == QLatin1String("TabBradescoCNAB240"))
        return f("Bradesco", "dbeCodBancoFornBradesco", "psqBancoBradesco");
    // The bank of the favoured's account carries the name its look-up and exit check use.
    const auto comBanco = [](QStringList conta, const char* banco) {
        // The list arrives by value, so changing its first entry affects this copy alone. The
        // other four names keep the pattern.
        conta[0] = QString::fromLatin1(banco);
        return conta;
    };
    if (pagina == QLatin1String("TbSSicoob"))
        return {QStringLiteral("PnlFavorecidoSicoob"), QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"),
                comBanco(antigo("Sicoob"), "DBEdit156"), QStringLiteral("SpeedButton29")};
    if (pagina == QLatin1String("tabSofisa"))
        return {QStringLiteral("pnlSofisaFavorecido"), QStringLiteral("pnlSofisaFavorecidoDoc"),
                comBanco(antigo("Sofisa"), "edtSofisaBancoFornecedor"), QStringLiteral("btnSofisaBancoFornecedor")};
    if (pagina == QLatin1String("tabBanrisul"))
        return {QStringLiteral("PnlBanrisulFavorecido"), QStringLiteral("PnlBanrisulFavorecidoDoc"),
                comBanco(antigo("Banrisul"), "edtBanrisulBancoFornecedor"), QStringLiteral("btnBanrisulBancoFornecedor")};
    // Reached for tabSafra, and for a page name none of the tests above recognises.
    return {QStringLiteral("PnlSafraFavorecido"), QStringLiteral("PnlSafraFavorecidoDoc"),
            comBanco(antigo("Safra"), "edtSafraBancoFornecedor"), QStringLiteral("btnSafraBancoFornecedor")};
}

// Further controls the page rules name on each page, placed by what they hold; a name
// followed by "@" and a sub-page goes to that sub-page.
const QMap<QString, QStringList>& controlesPagina()
{
    // Each entry is a list of names separated by single spaces and cut with split. Where a literal
    // continues on the next line, the space before the closing quote is needed, or two names would
    // fuse into one. garante picks the widget class from the start of each name, so a new name
    // must begin with a prefix that yields the class wanted.
    static const QMap<QString, QStringList> m = {
        {"TabBradesco",
         QStringLiteral("Label3 VuvoduDBDateTimeEdit1 Label45 VuvoduRadioGroup5 Edit1 "
                        "VuvoduRadioGroup2@TabSheet_doc VuvoduRadioGroup3@TabSheet_doc VuvoduRadioGroup4@TabSheet_doc "
                        "Label2@TabSheet_doc VuvoduDBDateTimeEdit4@TabSheet_doc "
                        "Panel14@TabDDA")
             .split(' ')},
        {"TabHSBC", QStringLiteral("VuvoduDBRadioGroup12 Label17 DBEdit11 SpeedButton9 DBText4 DBEdit13@TabSheet2")
                        .split(' ')},
        {"TabBrasil", QStringLiteral("ckPagFGTSBB lblExercicioBB pnlDataExercicioBB pnlDividaAtivaTributoBB pnlFGTSBB "
                                     "pnlIeTributoBB pnlParcelaTributoBB pnlReceitaTributoBB pnlTipoServPagBB "
                                     "pnlTipoServicoTributoBB pnlValorOutrasEntidadesBB rgTipoServicoBB rgTipoServicoDupBB")
                          .split(' ')},
        {"TabReal", QStringLiteral("ckPagFGTSReal lblExercicio pnlDataExercicio lblReferenciaTributo "
                                   "dbeReferenciaTributo pnlDividaAtivaTributoReal pnlFGTSReal pnlIeTributoReal "
                                   "pnlParcelaIpvaReal pnlParcelaTributoReal pnlReceitaTributoReal "
                                   "pnlTipoServicoTributoReal pnlValorOutrasEntidadesReal rgTipoServicoDupReal "
                                   "rgCamaraCompensacaoReal rgTipoServicoReal")
                        .split(' ')},
        {"TabUnibanco", QStringLiteral("dbeReferenciaTributoUnb lblExercicioUnb lblReferenciaTributoUnb pnlDataExercicioUnb "
                                       "pnlDividaAtivaTributoUnb pnlFGTSUnb pnlIeTributoUnb pnlParcelaTributoUnb "
                                       "pnlReceitaTributoUnb pnlTipoDocumentoTribUnb pnlTipoServicoTributoUnb "
                                       "pnlValorOutrasEntidadesUnb psqCodPagGPSUnb rgCamaraCompensacaoUnb rgTipoServicoUnb")
                            .split(' ')},
        {"TabCitibank", {QStringLiteral("pnlFilialCCCtb")}},
        {"TabItau", QStringLiteral("lblAgFornItau lblContaFornItau lblDigAgFornItau lblDigContaFornItau lblExercicioItau "
                                   "pnlDataExercicioItau pnlDividaAtivaTributoItau pnlHonorarioItau pnlIeTributoItau "
                                   "pnlNumReferenciaItau pnlParcelaTributoItau pnlReceitaTributoItau pnlCodigoPagamento "
                                   "pnlTipoServicoTributoItau pnlValorOutrasEntidadesItau rgTipoServicoDupItau "
                                   "rgTipoServicoItau cxDBRG_itau_pix cxTipoChave memoChave memoQRCode")
                        .split(' ')},
        {"TabSantander",
         QStringLiteral("dbeReferenciaTributoSantander lblExercicioSantander lblReferenciaTributoSantander "
                        "pnlCamaraCompensacaoSantander pnlDataExercicioSantander pnlDividaAtivaTributoSantander "
                        "pnlFGTSSantander pnlIeTributoSantander pnlParcelaTributoSantander pnlReceitaTributoSantander "
                        "pnlTipoContaSantander pnlTipoServicoSantander pnlTipoServicoTributoSantander "
                        "pnlValorOutrasEntidadesSantander")
             .split(' ')},
        {"TabBradescoCNAB240",
         QStringLiteral("lblAgFornBradesco lblContaFornBradesco lblDigAgFornBradesco lblDigContaFornBradesco "
                        "lblExercicioBradesco pnlCodigoPagamentoBradesco pnlDataExercicioBradesco "
                        "pnlDividaAtivaTributoBradesco pnlHonorarioBradesco pnlIeTributoBradesco pnlNumReferenciaBradesco "
                        "pnlParcelaTributoBradesco pnlReceitaTributoBradesco pnlTipoServicoTributoBradesco "
                        "pnlValorOutrasEntidadesBradesco rgTipoServicoBradesco rgTipoServicoDupBradesco "
                        "cxDBRG_tipo_chave_pix cxDBRG_tipo_do_pagamento DBM_chave_pix DBM_pix_qrcode")
             .split(' ')},
        {"TbSSicoob", QStringLiteral("lblSicoobExercicio edtSicoobExercicio pnlSicoobReferenciaTributo "
                                     "rgpSicoobCamaraCompensacao")
                          .split(' ')},
        {"tabSofisa", QStringLiteral("lblSofisaExercicio edtSofisaExercicio edtSofisaChavePix edtSofisaPixQRCode "
                                     "pnlSofisaReferenciaTributo rgpSofisaCamaraCompensacao rgpSofisaTipoChave")
                          .split(' ')},
        {"tabBanrisul", QStringLiteral("lblBanrisulExercicio edtBanrisulExercicio pnlBanrisulPix "
                                       "pnlBanrisulReferenciaTributo rgpBanrisulTipoConta")
                            .split(' ')},
        {"tabSafra", QStringLiteral("pnlSafraCamaraCompensacao rgpSafraCamaraCompensacao").split(' ')},
    };
    return m;
}

// Which sub-page of a page holds a control, by what its name says it holds.
int subPaginaDe(const QString& nome, const std::vector<SubPagina>& subs)
{
    // The bills-and-taxes sub-page is not the taxes' one, although its name says "Tributos".
    const auto acha = [&](const QStringList& partes) {
        // Returns the first sub-page, in table order, whose name contains one of the fragments,
        // ignoring case. "pix" therefore finds both tbPIX and TabPix.
        for (size_t i = 0; i < subs.size(); ++i) {
            const QString sub = QString::fromLatin1(subs[i].nome);
            // On TbSSicoob the bills sub-page stands before TbSTributoSicoob and its name contains
            // "Tribut" too. Without this skip, pnlSicoobReferenciaTributo would land on the bills
            // sub-page.
            if (sub.contains(QLatin1String("CodigoBarras")) && !partes.contains(QStringLiteral("CodigoBarras")))
                continue;
            for (const QString& p : partes)
                if (sub.contains(p, Qt::CaseInsensitive))
                    return int(i);
        }
        // No sub-page fits. The caller turns this into the first sub-page.
        return -1;
    };
    // The order of the tests decides for names that hold more than one telling word.
    // pnlParcelaIpvaReal contains both "Ipva" and "Parcela"; as "Ipva" is tested first, it goes to
    // TabIpvaReal and not to the tax sub-page.
    int i = -1;
    if (nome.contains(QLatin1String("CodigoBarra")))
        i = acha({QStringLiteral("CodigoBarras")});
    else if (nome.contains(QLatin1String("pix"), Qt::CaseInsensitive) || nome.contains(QLatin1String("Chave"))
             || nome.contains(QLatin1String("QRCode")))
        i = acha({QStringLiteral("pix")});
    else if (nome.contains(QLatin1String("Ipva")))
        i = acha({QStringLiteral("Ipva")});
    else if (nome.contains(QLatin1String("Dup")))
        i = acha({QStringLiteral("Dup")});
    else
        for (const char* p : {"Tribut", "FGTS", "Exercicio", "Receita", "Parcela", "Divida", "IeTrib", "Honorario",
                              "OutrasEntidades", "Referencia", "CodigoPagamento", "CodPag"})
            if (nome.contains(QLatin1String(p))) {
                // Whichever tax word matched, the target is the same, so the search ends with the
                // first one found.
                i = acha({QStringLiteral("Tribut")});
                break;
            }
    // Covers a name without a telling word, such as rgTipoServicoBB, and a page that lacks the
    // sub-page looked for. pnlBanrisulPix is such a case: no sub-page of tabBanrisul has "pix" in
    // its name, so the panel goes to tabBanrisulContaCorrente.
    return i < 0 ? 0 : i;
}

// Runs a page's show handler when the page is shown.
class AoMostrar : public QObject {
public:
    // The watched widget is the parent, so Qt deletes this object together with it. That is why
    // the constructor of the window can create these objects without keeping a pointer to them.
    AoMostrar(QWidget* alvo, std::function<void()> f) : QObject(alvo), f_(std::move(f)) { alvo->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The handler runs on every show event, so also each time the user comes back to the tab.
        if (e->type() == QEvent::Show)
            ui::guarded(f_);
        // False lets the event go on to the widget; returning true would swallow the show event.
        return false;
    }

private:
    std::function<void()> f_;
};

// What the panels of the pages hold: the container, the control, its label and the
// row's column it shows. A control the page rules already placed is only bound.
struct Conteudo {
    // dono and nome are object names. An empty campo means the control is placed but not bound, as
    // for labels and frames; an empty rotulo means no caption is added beside it.
    QString dono, nome, rotulo, campo;
};

// The order of the rows matters, because criaPaineis works through them once: a row that creates a
// container must come before the rows that put controls into it. A row may name a container its
// page does not have, in which case criaPaineis skips the row. This lets one loop describe pages
// with different sets of panels.
std::vector<Conteudo> conteudos()
{
    std::vector<Conteudo> v;
    // The label is converted from UTF-8 and the column name from Latin-1, the same division as in
    // the page tables.
    const auto c = [&](const QString& dono, const QString& nome, const char* rotulo, const char* campo) {
        v.push_back({dono, nome, QString::fromUtf8(rotulo), QString::fromLatin1(campo)});
    };
    // Tax panels of the fixed-list pages: (suffix, date panel, its label, reference edit, sub-page).
    struct Tributo {
        // The suffix is appended to a common stem to form most control names. The names kept as
        // separate members are the ones that do not follow it on each page: TabReal's date panel,
        // for example, is pnlDataExercicio without a suffix.
        const char* sufixo;
        const char* data;
        const char* rotuloData;
        // Null when the page has no reference edit, as for BB; the row for it is then left out.
        const char* referencia;
        const char* sub;
    };
    // Six tax sub-pages share this body. For "BB" the first edit becomes dbeTipoContribuinteBB,
    // placed in pnlContribuinteBB on TabTributoBB.
    for (const Tributo& t : {Tributo{"BB", "pnlDataExercicioBB", "lblExercicioBB", nullptr, "TabTributoBB"},
                             Tributo{"Real", "pnlDataExercicio", "lblExercicio", "dbeReferenciaTributo", "TabTributoReal"},
                             Tributo{"Unb", "pnlDataExercicioUnb", "lblExercicioUnb", "dbeReferenciaTributoUnb",
                                     "TabTributoUnb"},
                             Tributo{"Santander", "pnlDataExercicioSantander", "lblExercicioSantander",
                                     "dbeReferenciaTributoSantander", "TabTributoSantander"},
                             Tributo{"Itau", "pnlDataExercicioItau", "lblExercicioItau", "dbeReferenciaTributoItau",
                                     "TabTributoItau"},
                             Tributo{"Bradesco", "pnlDataExercicioBradesco", "lblExercicioBradesco",
                                     "dbeReferenciaTributoBradesco", "TabTributoBradesco"}}) {
        const QString s = QString::fromLatin1(t.sufixo);
        const QString contribuinte = QStringLiteral("pnlContribuinte") + s;
        // The frame has neither label nor column. It has to be the first row of the group, because
        // the next rows look it up by name to place the taxpayer's edits in it.
        c(QString::fromLatin1(t.sub), contribuinte, "", "");
        c(contribuinte, QStringLiteral("dbeTipoContribuinte") + s, "Tipo Contribuinte", "TIPO_CONTRIBUINTE");
        c(contribuinte, QStringLiteral("dbeIdContribuinte") + s, "CNPJ/CPF Contribuinte", "ID_CONTRIBUINTE");
        c(contribuinte, QStringLiteral("dbeNomeContribuinte") + s, "Nome Contribuinte", "NOME_CONTRIBUINTE");
        // Unibanco's revenue code has its own name: the GPS look-up sits beside it.
        c(contribuinte, s == QLatin1String("Unb") ? QStringLiteral("dbeCodReceitaUnb") : QStringLiteral("dbeReceitaTributo") + s,
          "Código Receita", "CODIGO_RECEITA_TRIBUTO");
        // Placed without a text: criaPaineis leaves the label blank, and a caption appears once an
        // effect of the page rules sets one.
        c(QString::fromLatin1(t.data), QString::fromLatin1(t.rotuloData), "", "");
        // Has no caption of its own, because the label of the row above stands beside it in the
        // same panel.
        c(QString::fromLatin1(t.data), QStringLiteral("dbeExercicio") + s, "", "EXERCICIO");
        // From here on the panels are those listed in controlesPagina. Where a page does not list
        // one, the row has no effect.
        c(QStringLiteral("pnlParcelaTributo") + s, QStringLiteral("dbeParcelaTributo") + s, "Nº Parcela/Notificação",
          "NUMERO_PARCELA_NOTIFICACAO");
        c(QStringLiteral("pnlReceitaTributo") + s, QStringLiteral("dbeReceitaBruta") + s, "Receita Bruta Acumulada",
          "VALOR_RECEITA_BRUTA_ACUMULADA");
        c(QStringLiteral("pnlValorOutrasEntidades") + s, QStringLiteral("dbeOutrasEntidades") + s,
          "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES");
        c(QStringLiteral("pnlIeTributo") + s, QStringLiteral("dbeIeTributo") + s, "Inscrição Estadual",
          "INSCRICAO_ESTADUAL");
        c(QStringLiteral("pnlDividaAtivaTributo") + s, QStringLiteral("dbeDividaAtiva") + s, "Dívida Ativa / Etiqueta",
          "CODIGO_DIVIDA_ATIVA");
        c(QStringLiteral("pnlTipoServicoTributo") + s, QStringLiteral("dbeTipoServicoTributo") + s, "Tipo de Serviço",
          "FINALIDADE_DOC");
        // The FGTS panel exists for BB, Real, Unb and Santander. For Itau and Bradesco the
        // container is not found and these three rows are skipped.
        c(QStringLiteral("pnlFGTS") + s, QStringLiteral("dbeIdFGTS") + s, "Identificador FGTS", "ID_FGTS");
        c(QStringLiteral("pnlFGTS") + s, QStringLiteral("dbeLacreFGTS") + s, "Lacre Conectividade Social",
          "NUMERO_LACRE_CONECT_SOCIAL");
        c(QStringLiteral("pnlFGTS") + s, QStringLiteral("dbeDigitoLacreFGTS") + s, "Dígito Lacre",
          "DIGITO_LACRE_CONECT_SOCIAL");
        // The reverse case: just Itau and Bradesco list a fee panel, so the other four suffixes
        // skip this row.
        c(QStringLiteral("pnlHonorario") + s, QStringLiteral("dbeHonorario") + s, "Valor Honorário", "VALOR_HONORARIO");
        if (t.referencia) {
            // Itau and Bradesco have a panel for the reference number, and the edit is created
            // inside it. On the other pages controlesPagina has already put the edit on the tax
            // sub-page next to its own label, so the row does no more than bind it.
            const QString dono = s == QLatin1String("Itau") || s == QLatin1String("Bradesco")
                                     ? QStringLiteral("pnlNumReferencia") + s
                                     : QString::fromLatin1(t.sub);
            c(dono, QString::fromLatin1(t.referencia), "Nº Referência", "NUMERO_REFERENCIA_TRIBUTO");
        }
    }
    // The payment code's edit carries the name its look-up and exit check are known by.
    for (const auto& [pnl, s] : {std::pair{"pnlCodigoPagamento", "Itau"}, std::pair{"pnlCodigoPagamentoBradesco", "Bradesco"}}) {
        // Although its name starts with "dbt", this edit stays open for typing: criaPaineis
        // exempts its column from the read-only rule.
        c(QString::fromLatin1(pnl), QStringLiteral("dbtCodigoPagamento") + QLatin1String(s), "Código Pagamento",
          "CODIGO_PARAMETRO_PAG_INSS");
        // Shows the description that goes with the code. The "dbt" prefix makes criaPaineis set it
        // read-only and take it out of the tab order.
        c(QString::fromLatin1(pnl), QStringLiteral("dbtDescricaoPagamento") + QLatin1String(s), "",
          "DESCRICAO_PARAMETRO_PAG_INSS");
    }
    // Vehicle tax.
    for (const auto& [sub, s] : {std::pair{"TabIpvaReal", "Real"}, std::pair{"TabIpvaItau", "Itau"},
                                 std::pair{"TabIpvaSantander", "Santander"}, std::pair{"TabIpvaBradeco", "Bradesco"}}) {
        // Sub-page and suffix are given separately because one cannot be derived from the other:
        // TabIpvaBradeco goes with the suffix Bradesco.
        const QString b = QString::fromLatin1(s), dono = QString::fromLatin1(sub);
        c(dono, QStringLiteral("dbeRenavam") + b, "Renavam", "RENAVAM");
        // Just the Santander sub-page has this second edit, with a column of its own.
        if (b == QLatin1String("Santander"))
            c(dono, QStringLiteral("dbeNovoRenavam") + b, "Novo Renavam", "NOVO_RENAVAM");
        c(dono, QStringLiteral("dbeUF") + b, "UF", "UNIDADE_FEDERATIVA");
        c(dono, QStringLiteral("dbeMunicipio") + b, "Município", "CODIGO_MUNICIPIO");
        c(dono, QStringLiteral("dbePlaca") + b, "Placa", "PLACA");
    }
    // Uses the same column as the instalment edit of the tax sub-page, so a number typed in one is
    // what the other shows.
    c(QStringLiteral("pnlParcelaIpvaReal"), QStringLiteral("dbeParcelaIpvaReal"), "Nº Parcela", "NUMERO_PARCELA_NOTIFICACAO");
    // Bills and taxes with a collection bar code: (sub-page, bar code, block prefix, due date, value, bank).
    struct Barras {
        // bloco holds "%1" where the block number goes. bloco1 replaces the name of the first
        // block when it does not follow that pattern, and is null otherwise. Object names are
        // compared with case, so EdtLinDig1 and edtLinDig1 would be two different controls.
        const char *sub, *codigo, *bloco, *bloco1, *vencimento, *valor, *pagamento;
    };
    for (const Barras& b :
         {Barras{"TabContasTributosComCodigoBarrasSantander", "edtCodBarraSantanderCtaTriComCodigoBarra", "edtLinDig%1SantanderCtaTriComCodigoBarra",
                 nullptr, "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
                 "edtDataPagamentoSantanderCtaTriComCodigoBarra"},
          Barras{"TabContasTributosComCodigoBarras", "edtCodBarraBradescoCtaTriComCodigoBarra", "edtLinDig%1BradescoCtaTriComCodigoBarra",
                 nullptr, "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
                 "edtDataPagamentoCtaTriComCodigoBarra"},
          Barras{"TbSContasTributosComCodigoBarrasSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtLinDig%1SicoobCtaTriComCodigoBarra",
                 nullptr, "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
                 "EdtDataPagamentoSicoobCtaTriComCodigoBarra"},
          Barras{"tabSofisaContasTributosComCodigoBarras", "EdtCodBarraSofisaCtaTriComCodigoBarra", "EdtLinDig%1SofisaCtaTriComCodigoBarra",
                 nullptr, "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
                 "EdtDataPagamentoSofisaCtaTriComCodigoBarra"},
          Barras{"tabBanrisulContasTributosComCodigoBarras", "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtLinDig%1BanrisulCtaTriComCodigoBarra",
                 "EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
                 "edtValorBanrisulCtaTriComCodigoBarra", "edtDataPagamentoBanrisulCtaTriComCodigoBarra"}}) {
        const QString dono = QString::fromLatin1(b.sub);
        c(dono, QString::fromLatin1(b.codigo), "Código de Barras", "CODIGO_BARRA_BOLETO");
        // The typed line is split over four edits. For i = 3 on the Santander sub-page the edit is
        // edtLinDig3SantanderCtaTriComCodigoBarra, bound to LINHA_DIGITAVEL_BLOCO3. The first
        // block alone carries the caption, so the four read as one line.
        for (int i = 1; i <= 4; ++i) {
            const QString nome = i == 1 && b.bloco1 ? QString::fromLatin1(b.bloco1) : QString::fromLatin1(b.bloco).arg(i);
            // Pushed without the helper, because the column name is built at run time and the
            // helper takes plain character pointers.
            v.push_back({dono, nome, i == 1 ? QStringLiteral("Linha Digitável") : QString(),
                         QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i)});
        }
        c(dono, QString::fromLatin1(b.vencimento), "Vencimento", "DATA_VENCIMENTO_BOLETO");
        c(dono, QString::fromLatin1(b.valor), "Valor", "VALOR");
        c(dono, QString::fromLatin1(b.pagamento), "Data Pagamento", "DATA_PAGAMENTO_BOLETO");
    }
    // Pix.
    c(QStringLiteral("tbPIX"), QStringLiteral("cxDBRG_itau_pix"), "", "FINALIDADE_DOC");
    // The choice gets its items and stored values from itensEscolha when garante creates it; this
    // row adds just the column.
    c(QStringLiteral("tbPIX"), QStringLiteral("cxTipoChave"), "", "TIPO_CHAVE");
    c(QStringLiteral("tbPIX"), QStringLiteral("memoChave"), "Chave Pix", "CHAVE_PIX");
    c(QStringLiteral("tbPIX"), QStringLiteral("memoQRCode"), "Pix QR-CODE", "PIX_QRCODE");
    // The name has no "pix" in it, so criaPaginas first puts this control on the first sub-page.
    // This row then moves it to TabPix.
    c(QStringLiteral("TabPix"), QStringLiteral("cxDBRG_tipo_do_pagamento"), "", "FINALIDADE_DOC");
    c(QStringLiteral("TabPix"), QStringLiteral("cxDBRG_tipo_chave_pix"), "", "TIPO_CHAVE");
    c(QStringLiteral("TabPix"), QStringLiteral("DBM_chave_pix"), "Chave Pix", "CHAVE_PIX");
    c(QStringLiteral("TabPix"), QStringLiteral("DBM_pix_qrcode"), "Pix QR-CODE", "PIX_QRCODE");
    // The three Pix controls of this page were already placed by criaPaginas, as their names hold
    // "Chave" or "Pix". These rows bind them to the same columns that the other Pix sub-pages use.
    c(QStringLiteral("tabSofisaPIX"), QStringLiteral("rgpSofisaTipoChave"), "", "TIPO_CHAVE");
    c(QStringLiteral("tabSofisaPIX"), QStringLiteral("edtSofisaChavePix"), "Chave Pix", "CHAVE_PIX");
    c(QStringLiteral("tabSofisaPIX"), QStringLiteral("edtSofisaPixQRCode"), "Pix QR-CODE", "PIX_QRCODE");
    // The panel lies on the account sub-page, since this page has no sub-page for Pix.
    c(QStringLiteral("pnlBanrisulPix"), QStringLiteral("rgpBanrisulTipoConta"), "", "TIPO_CONTA");
    // Taxes of the view-driven banks.
    for (const char* b : {"Sicoob", "Sofisa", "Banrisul"}) {
        const QString s = QString::fromLatin1(b);
        // The tax sub-page follows a different pattern on one page: TbSTributoSicoob against
        // tabSofisaTributo and tabBanrisulTributo.
        const QString sub = s == QLatin1String("Sicoob") ? QStringLiteral("TbSTributoSicoob") : QStringLiteral("tab%1Tributo").arg(s);
        c(sub, QStringLiteral("lbl%1Exercicio").arg(s), "", "");
        c(sub, QStringLiteral("edt%1Exercicio").arg(s), "", "EXERCICIO");
        c(sub, QStringLiteral("edt%1ReceitaTributo").arg(s), "Código Receita", "CODIGO_RECEITA_TRIBUTO");
        c(sub, QStringLiteral("edt%1IdContribuinte").arg(s), "CNPJ/CPF Contribuinte", "ID_CONTRIBUINTE");
        c(sub, QStringLiteral("edt%1NomeContribuinte").arg(s), "Nome Contribuinte", "NOME_CONTRIBUINTE");
        c(sub, QStringLiteral("edt%1OutrasEntidades").arg(s), "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES");
        // The reference number, the payment code and its description share this panel, so showing
        // or hiding it affects the three together.
        const QString ref = QStringLiteral("pnl%1ReferenciaTributo").arg(s);
        c(ref, QStringLiteral("edt%1Referencia").arg(s), "Nº Referência", "NUMERO_REFERENCIA_TRIBUTO");
        c(ref,
          s == QLatin1String("Sicoob") ? QStringLiteral("Edt_CodigoPagamentoSicoob")
                                       : QStringLiteral("edt%1TributoCodPagamento").arg(s),
          "Código Pagamento", "CODIGO_PARAMETRO_PAG_INSS");
        // Read-only text through the "dbt" rule of criaPaineis: the column holds the description
        // and not the code.
        c(ref, QStringLiteral("dbt%1CodigoPagamento").arg(s), "", "DESCRICAO_PARAMETRO_PAG_INSS");
    }
    // The collection pages' bank of the bill.
    c(QStringLiteral("tabBanrisulTT"), QStringLiteral("edtBanrisulBancoFornecedorTT"), "Banco", "CODIGO_BANCO_FORNECEDOR");
    // This column is also the one behind the bank edit of the account sub-page. Both edits show
    // one value, and changing it in either place changes it in both.
    c(QStringLiteral("tabSafraTitulo"), QStringLiteral("edtSafraBancoFornecedorTT"), "Banco", "CODIGO_BANCO_FORNECEDOR");
    c(QStringLiteral("tabSofisaTT"), QStringLiteral("edtSofisaBancoFornecedorTT"), "Banco", "CODIGO_BANCO_FORNECEDOR");
    c(QStringLiteral("TbSDupBancariaSicoob"), QStringLiteral("DBEdtCodBancoFornSicoob"), "Banco", "CODIGO_BANCO_FORNECEDOR");
    // The older Bradesco page.
    c(QStringLiteral("TabSheet_cc"), QStringLiteral("Label45"), "Tipo Documento", "");
    // The five document types and their codes come from itensEscolha; the row stores the code, for
    // example "04" for Duplicata.
    c(QStringLiteral("TabSheet_cc"), QStringLiteral("VuvoduRadioGroup5"), "", "TIPO_DOCUMENTO");
    c(QStringLiteral("TabSheet_cc"), QStringLiteral("Label3"), "Hora Consulta Saldo", "");
    c(QStringLiteral("TabSheet_cc"), QStringLiteral("VuvoduDBDateTimeEdit1"), "", "HORA_CONSULTA_SALDO");
    c(QStringLiteral("TabSheet_doc"), QStringLiteral("Label2"), "Hora Consulta Saldo", "");
    c(QStringLiteral("TabSheet_doc"), QStringLiteral("VuvoduDBDateTimeEdit4"), "", "HORA_CONSULTA_SALDO");
    c(QStringLiteral("TabSheet_doc"), QStringLiteral("VuvoduRadioGroup2"), "", "CAMPO_LIVRE");
    c(QStringLiteral("TabSheet_doc"), QStringLiteral("VuvoduRadioGroup3"), "", "FINALIDADE_DOC");
    // Nothing in the name Edit1 tells where it belongs, so criaPaginas put it on TabSheet_cc. This
    // row moves it to the sub-page it is meant for.
    c(QStringLiteral("TabSheet_ChequeOp"), QStringLiteral("Edit1"), "Instrução", "INSTRUCAO");
    c(QStringLiteral("TabDDA"), QStringLiteral("dbeCodigoRastreamento"), "Código Rastreamento", "CODIGO_RASTREAMENTO");
    // Panel14 exists by now because controlesPagina sends it to TabDDA with the "@" form. The five
    // controls below are created inside it, side by side.
    c(QStringLiteral("Panel14"), QStringLiteral("dbeMoeda"), "Moeda", "MOEDA");
    c(QStringLiteral("Panel14"), QStringLiteral("dbeCampoLivre"), "Campo Livre", "CAMPO_LIVRE");
    c(QStringLiteral("Panel14"), QStringLiteral("dbeDigitoCodigoBarra"), "Dígito Código Barra", "DIGITO_CODIGO_BARRA");
    c(QStringLiteral("Panel14"), QStringLiteral("dbeReconhecimentoDivida"), "Reconhecimento Dívida",
      "RECONHECIMENTO_DIVIDA");
    c(QStringLiteral("Panel14"), QStringLiteral("dbeMotivoAlegacao"), "Motivo Alegação", "CODIGO_MOTIVO_ALEGACAO");
    // HSBC.
    c(QStringLiteral("TabSheet1"), QStringLiteral("VuvoduDBRadioGroup12"), "", "FINALIDADE_DOC");
    c(QStringLiteral("TabSheet1"), QStringLiteral("Label17"), "Código Pagamento INSS", "");
    c(QStringLiteral("TabSheet1"), QStringLiteral("DBEdit11"), "", "CODIGO_PARAMETRO_PAG_INSS");
    c(QStringLiteral("TabSheet1"), QStringLiteral("DBText4"), "", "DESCRICAO_PARAMETRO_PAG_INSS");
    c(QStringLiteral("TabSheet2"), QStringLiteral("DBEdit13"), "Banco", "CODIGO_BANCO_FORNECEDOR");
    // Citibank branch.
    c(QStringLiteral("pnlFilialCCCtb"), QStringLiteral("dbeFilialCitiBank"), "Filial", "CODIGO_FILIAL");
    return v;
}

// The items and values of the service-type choices whose page rules enable items.
std::pair<QStringList, QStringList> itensEscolha(const QString& nome)
{
    // Each pair is the text shown and the value stored. Position counts as well: AplicaEfeitos
    // addresses items by position from 1, so in rgTipoServicoItau position 3 is "Fornecedores",
    // stored as "20". Inserting an item in the middle shifts what the page rules enable.
    static const QMap<QString, QList<std::pair<const char*, const char*>>> m = {
        {"rgTipoServicoItau",
         {{"Dividendos", "10"}, {"Debêntures ", "15"}, {"Fornecedores", "20"}, {"Tributos", "22"}, {"Salários", "30"},
          {"Fundos De Investimentos", "40"}, {"Sinistros De Seguros", "50"}, {"Despesas Viajante Em Trânsito", "60"}}},
        {"rgTipoServicoDupItau", {{"Pagamento Fornecedores", "20"}, {"Pagamentos Diversos", "98"}, {"Tributos", "22"}}},
        {"rgTipoServicoBradesco",
         {{" Crédito em Conta", "01"}, {"Pagamento de Aluguel/Condomínio", "02"}, {"Pagamento de Duplicata/Títulos", "03"},
          {"Pagamento de Dividendos", "04"}, {"Pagamento de Mensalidade Escolar", "05"}, {"Pagamento de Salários", "06"},
          {"Pagamento a Fornecedores", "07"}, {"Operações de Câmbios/Fundos/Bolsa de Valores", "08"}}},
        {"rgTipoServicoDupBradesco",
         {{"Pagamento Fornecedores", "20"}, {"Pagamentos Diversos", "98"}, {"Tributos", "22"}}},
        {"cxTipoChave", {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}}},
        {"cxDBRG_tipo_chave_pix", {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}}},
        {"rgpSofisaTipoChave", {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}}},
        {"rgpBanrisulTipoConta", {{"Conta Corrente", "01"}, {"Conta Poupança", "02"}}},
        {"VuvoduRadioGroup2", {{"Outra Titularidade", "C"}, {"Mesma Titularidade", "D"}}},
        {"VuvoduRadioGroup4", {{"Crédito em Conta Corrente", "1"}, {"DOC para Depósito Judicial", "12"}}},
        {"VuvoduRadioGroup5",
         {{"Nota Fiscal Fatura", "01"}, {"Fatura", "02"}, {"Nota Fiscal", "03"}, {"Duplicata", "04"}, {"Outros", "05"}}},
    };
    // The Pix purposes follow the service types of their page.
    if (nome == QLatin1String("cxDBRG_itau_pix"))
        return itensEscolha(QStringLiteral("rgTipoServicoItau"));
    // The call goes one level deep and ends there, as the name passed on is a plain key of the
    // table.
    if (nome == QLatin1String("cxDBRG_tipo_do_pagamento"))
        return itensEscolha(QStringLiteral("rgTipoServicoBradesco"));
    // The two lists run in parallel, item n going with value n. A name that is not in the table
    // gives two empty lists, and the group is then created without items.
    QStringList itens, valores;
    for (const auto& [t, v] : m.value(nome)) {
        itens << QString::fromUtf8(t);
        valores << QString::fromLatin1(v);
    }
    return {itens, valores};
}

} // namespace

// Creates all widgets and queries once, before looking at a row. What depends on the row waits for
// FormShow, because one window serves one row after another.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(EditorTituloPagar* editor)
    : framework::TF_DetailGrid2(editor->janelaEditor()), editor_(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    // The source of the payment-method rows. It must be set before the first control is built,
    // since the pages, panels and default edits take it while they are being created.
    ds_ = editor->fonteModalidades();
    B_AtualizaCadForn = new dataaware::TSpeedButton(
        QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"),
        QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"), ToolBar1);
    B_Leitor = new dataaware::TSpeedButton(QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"),
                                           QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"),
                                           ToolBar1);
    ToolBar1->add(B_AtualizaCadForn);
    ToolBar1->add(B_Leitor);

    // The bar above the pages holds the bank of the payment method. Its code, together with the
    // layout in leiaute_pagfor, decides in MostraTabBanco which page is shown.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* h = new QHBoxLayout(Panel1);
    h->addWidget(new QLabel(QStringLiteral("Banco"), Panel1));
    DBEdit2 = new dataaware::TDBEdit(Panel1);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataSource(ds_);
    DBEdit2->SetDataField(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    h->addWidget(DBEdit2);
    SpeedButton6 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton6"), QStringLiteral("..."),
                                               QStringLiteral("Pesquisa Banco"), Panel1);
    SpeedButton7 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton7"), QStringLiteral("+"),
                                               QStringLiteral("Cadastrar Bancos"), Panel1);
    h->addWidget(SpeedButton6);
    h->addWidget(SpeedButton7);
    DBText2 = texto(Panel1, "DBText2", ds_, "BANCO_MODALIDADE");
    h->addWidget(DBText2, 1);
    formLayout()->addWidget(Panel1);

    struct Parametro {
        const char* consulta;
        const char* fonte;
        const char* sql;
        // Address of the member that receives the new data source, so one loop can fill four
        // different members.
        dataaware::DataSource** ds;
    };
    // The four queries take the same parameter, :codigo_banco, and stay closed here;
    // AbreParametrosBanco opens them for the row's bank. They must be created before criaPaginas,
    // because the look-up combos receive these data sources at creation and would otherwise be
    // given pointers not yet set.
    for (const Parametro& p :
         {Parametro{"Q_ModalidadePagFor", "DS_ModalidadePagFor",
                    "SELECT /*PRG #6018 */ d.modalidade_pagamento, d.descricao_modalidade, d.codigo_banco, d.tipo, "
                    "d.eviar_observacao FROM talvo_fin.v_descricao_modalidade_pagto d WHERE d.codigo_banco = :codigo_banco "
                    "ORDER BY d.descricao_modalidade",
                    &DS_ModalidadePagFor},
          Parametro{"Q_FinalidadeDocPagto", "DS_FinalidadeDocPagto",
                    "SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco FROM "
                    "talvo_fin.v_finalidade_doc_pagto WHERE codigo_banco = :codigo_banco",
                    &DS_FinalidadeDocPagto},
          Parametro{"Q_CompTipoServicoPagto", "DS_CompTipoServicoPagto",
                    "SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco FROM "
                    "talvo_fin.v_comp_tipo_servico_pagto WHERE codigo_banco = :codigo_banco",
                    &DS_CompTipoServicoPagto},
          Parametro{"Q_FinalidadeTedPagto", "DS_FinalidadeTedPagto",
                    "SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco FROM "
                    "talvo_fin.v_finalidade_ted_pagto WHERE codigo_banco = :codigo_banco",
                    &DS_FinalidadeTedPagto}}) {
        db::Query* q = novaConsulta(this, p.consulta, {QString::fromUtf8(p.sql)});
        *p.ds = new dataaware::DataSource(this);
        (*p.ds)->setObjectName(QString::fromLatin1(p.fonte));
        (*p.ds)->SetDataSet(q);
        // Collected so that AbreParametrosBanco can reopen them alike. A query added here must
        // therefore have a codigo_banco parameter too.
        parametros_.push_back(q);
    }

    // Kept as the template for one grid row. AtualizaGridCampos builds the actual statement from
    // it with as many rows as the bill has fields.
    SQL_Boleto = sqlLinhaGridCampos();
    Q_Grid = novaConsulta(this, "Q_Grid", {SQL_Boleto}, true);
    Upd_Grid = new db::UpdateSQL(this);
    Upd_Grid->setObjectName(QStringLiteral("Upd_Grid"));
    // No statement is given to Upd_Grid here. What is typed in the grid reaches the payment-method
    // row through SetaValorCampoBoleto.
    Q_Grid->SetUpdateObject(Upd_Grid);
    DS_Grid = new dataaware::DataSource(this);
    DS_Grid->setObjectName(QStringLiteral("DS_Grid"));
    DS_Grid->SetDataSet(Q_Grid);
    // Inserting is refused, and both scroll events copy the typed value to the row. The copying_
    // flag switches the scroll handlers off while the code itself opens or walks the grid.
    Q_Grid->BeforeInsert = [this](db::DataSet&) { Q_GridBeforeInsert(); };
    Q_Grid->BeforeScroll = [this](db::DataSet&) { Q_GridBeforeScroll(); };
    Q_Grid->AfterScroll = [this](db::DataSet&) { Q_GridAfterScroll(); };

    PageControl1 = new TPageControl(QStringLiteral("PageControl1"), this);
    formLayout()->addWidget(PageControl1, 1);
    // The order is needed: criaPaginas makes the sub-pages, criaPaineis fills the panels on them
    // by name, and criaGrades adds the field grids below the layout choice and the code box that
    // are already there.
    criaPaginas();
    criaPaineis();
    criaGrades();
    ligaCodigos();
    // Set after the pages have been built, so that adding tabs cannot start the page rules while
    // controls are still missing.
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    // These are the combos of the fixed-list pages. The look-up combos of the other pages are not
    // here: they got their handler when criaPaginas created them.
    const std::pair<const char*, void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject*)> combos[] = {
        {"dbFormaLancamento", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange},
        {"dbFormaLancamentoReal", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange},
        {"dbFormaLancamentoUnb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange},
        {"dbFormaLancamentoCtb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange},
        {"dbFormaLancamentoItau", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange},
        {"dbFormaLancamentoSantander", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange},
        {"DBCBFormaLancamentoBradesco", &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange},
        {"DBComboBox1", &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change},
        {"DBComboBox2", &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change},
    };
    for (const auto& [nome, handler] : combos) {
        // Every name in the list must belong to a fixed-list page in paginas(), as the combo found
        // is used at once.
        auto* c = findChild<dataaware::TDBComboBox*>(QString::fromLatin1(nome));
        // Seven of the nine combos accept just an entry from the list. DBComboBox1 and DBComboBox2
        // keep the style they were created with.
        if (nome == std::string_view("DBCBFormaLancamentoBradesco") || nome == std::string_view("dbFormaLancamento")
            || std::string_view(nome).starts_with("dbForma"))
            c->SetStyle(dataaware::csDropDownList);
        // The member pointer is copied into the handler, because the loop variable it comes from
        // no longer exists when the combo changes.
        c->OnChange = [this, h = handler](QObject* s) { (this->*h)(s); };
    }
    new AoMostrar(findChild<QWidget*>(QStringLiteral("TabBrasil")), [this] { TabBrasilShow(this); });
    new AoMostrar(findChild<QWidget*>(QStringLiteral("TabReal")), [this] { TabRealShow(this); });
    // Six account sub-pages share one show handler.
    for (const char* aba : {"TabCreditoCCBB", "TabCreditoCCReal", "TabCreditoCCUnb", "TabCreditoCCItau",
                            "TabCreditoCCSantander", "TabCreditoCCBradesco"})
        new AoMostrar(findChild<QWidget*>(QString::fromLatin1(aba)), [this] { TabCreditoCCBBShow(this); });

    // Stays closed until ConfiguraPaginaBanco needs the title's company to fill in defaults.
    Q_EmpresaLocal = novaConsulta(this, "Q_EmpresaLocal",
                                  {QStringLiteral("SELECT /*PRG #6018 */ e.cgc, e.razao_social, e.tipo_pessoa"),
                                   QStringLiteral("FROM talvo_fis.empresa e"),
                                   QStringLiteral("WHERE e.codigo_empresa = :codigo_empresa")});
    ligaBuscas();
    resize(900, 620);
}

// Returns the control of that name, creating it under dono if there is none. The search covers the
// whole window, so the control returned may sit under another parent; criaPaineis moves it in that
// case. The class follows from the start of the name, compared with case, which is why both "pnl"
// and "Pnl" are listed.
QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::garante(QWidget* dono, const QString& nome)
{
    if (QWidget* w = findChild<QWidget*>(nome))
        return w;
    QWidget* w = nullptr;
    const auto comeca = [&](std::initializer_list<const char*> ps) {
        for (const char* p : ps)
            if (nome.startsWith(QLatin1String(p)))
                return true;
        return false;
    };
    if (comeca({"lbl", "Label"})) {
        w = new QLabel(nome, dono);
    } else if (comeca({"rg", "cxDBRG", "VuvoduRadioGroup", "VuvoduDBRadioGroup", "ckb_", "cxTipoChave"})) {
        auto* g = new dataaware::TDBRadioGroup(dono);
        // The tests run from top to bottom, and the first that fits wins. "have" covers both
        // "Chave" and "chave" and must stand before "pix": cxDBRG_tipo_chave_pix is thereby titled
        // "Tipo PIX", while cxDBRG_itau_pix goes on to "Finalidade PIX".
        g->setTitle(nome.contains(QLatin1String("TipoConta"))    ? QStringLiteral("Tipo de Conta")
                    : nome.contains(QLatin1String("Camara"))     ? QStringLiteral("Câmara de Compensação")
                    : nome.contains(QLatin1String("have"))       ? QStringLiteral("Tipo PIX")
                    : nome.contains(QLatin1String("pix"))        ? QStringLiteral("Finalidade PIX")
                    : nome.contains(QLatin1String("pagamento"))  ? QStringLiteral("Tipo de Pagamento")
                                                                 : QStringLiteral("Tipo de Serviço"));
        // The group is left without a data source here. criaPaineis binds it if conteudos has a
        // row for it.
        const auto [itens, valores] = itensEscolha(nome);
        g->SetItems(itens);
        g->SetValues(valores);
        g->SetColumns(2);
        w = g;
    } else if (comeca({"ckPag"})) {
        // Bound on the spot, since the check boxes have no row in conteudos. entrada() passes the
        // same column to the page rules.
        auto* c = new dataaware::TDBCheckBox(dono);
        c->setText(QStringLiteral("Pagamento FGTS"));
        c->SetDataSource(ds_);
        c->SetDataField(QStringLiteral("PAGAMENTO_FGTS"));
        w = c;
    } else if (comeca({"pnl", "Pnl", "Panel"})) {
        auto* f = new QFrame(dono);
        f->setFrameShape(QFrame::StyledPanel);
        // The horizontal layout lets criaPaineis append label and edit pairs that then stand side
        // by side.
        auto* l = new QHBoxLayout(f);
        l->setContentsMargins(4, 2, 4, 2);
        w = f;
    } else if (comeca({"memo", "DBM_"}) || nome == QLatin1String("edtSofisaPixQRCode")) {
        auto* m = new dataaware::TDBMemo(dono);
        m->SetDataSource(ds_);
        m->setMaximumHeight(60);
        w = m;
    } else if (comeca({"psq", "btn", "SpeedButton"})) {
        w = new dataaware::TSpeedButton(nome, QStringLiteral("..."), QString(), dono);
    } else {
        // Names without a known prefix become edits. The source is set now, but the column comes
        // later from criaPaineis.
        auto* e = new dataaware::TDBEdit(dono);
        e->SetDataSource(ds_);
        w = e;
    }
    w->setObjectName(nome);
    // A label was created with its own object name as text. It is emptied so that criaPaineis,
    // which fills blank labels only, or a caption from the page rules can supply the real one.
    if (qobject_cast<QLabel*>(w))
        static_cast<QLabel*>(w)->clear();
    // Without a layout the control is merely a child of dono. criaPaineis therefore gives a
    // container its layout before it asks for a control in it.
    if (dono->layout())
        dono->layout()->addWidget(w);
    return w;
}

// Turns paginas() into widgets. Each page gets a header with form, amount and favoured party, then
// the inner page control with its sub-pages, then the further controls of controlesPagina. The
// layout choices and code boxes come after the loop, when all sub-pages exist.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaPaginas()
{
    // Makes a bound edit but does not place it; the caller adds the result to a layout.
    const auto edit = [this](QWidget* dono, const QString& nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(dono);
        e->setObjectName(nome);
        e->SetDataSource(ds_);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    for (const PaginaDef& p : paginas()) {
        const QString nomePagina = QString::fromLatin1(p.nome);
        auto* aba = new TTabSheet(nomePagina, QString::fromUtf8(p.legenda), PageControl1);
        auto* coluna = new QVBoxLayout(aba);
        // Header: payment form, amount, favoured party.
        auto* cab = new QWidget(aba);
        auto* g = new QGridLayout(cab);
        g->addWidget(new QLabel(QStringLiteral("Forma de Lançamento"), cab), 0, 0);
        QWidget* combo;
        // The two kinds of combo store different things: the fixed one writes the description, the
        // look-up one writes the code. The look-up one therefore needs the extra handler below to
        // bring the description along.
        if (p.listaFixa) {
            auto* c = new dataaware::TDBComboBox(cab);
            c->SetItems(ItensFormaLancamento(QString::fromLatin1(p.combo)));
            c->SetDataSource(ds_);
            c->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
            combo = c;
        } else {
            auto* c = new dataaware::TDBLookupComboBox(cab);
            c->SetDataSource(ds_);
            c->SetDataField(QStringLiteral("MODALIDADE_PAGAMENTO"));
            c->SetListSource(DS_ModalidadePagFor);
            c->SetKeyField(QStringLiteral("MODALIDADE_PAGAMENTO"));
            c->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
            c->setMaxVisibleItems(8);
            // The chosen form's description goes with its code.
            connect(c, &QComboBox::activated, this, [this, c](int) {
                // The description is written just while the row is in edit or insert, since a
                // field cannot be set otherwise. The page rules run in either case.
                if (editando(modalidade()))
                    modalidade()->FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->SetAsString(c->Text());
                ConfiguraPaginaBanco();
            });
            combo = c;
        }
        combo->setObjectName(QString::fromLatin1(p.combo));
        combo->setMinimumWidth(320);
        g->addWidget(combo, 0, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Valor"), cab), 0, 4);
        // The amount edits of the older Bradesco and of the HSBC page are the ones their rules name.
        const QString valor = nomePagina == QLatin1String("TabBradesco") ? QStringLiteral("DBEdit1")
                              : nomePagina == QLatin1String("TabHSBC")   ? QStringLiteral("DBEdit3")
                                                                         : QStringLiteral("edtValor_") + nomePagina;
        g->addWidget(edit(cab, valor, "VALOR"), 0, 5);
        // The names must be taken from this table and not made up here, because the page rules,
        // the locking and the show handlers look the controls up by them.
        const Favorecido f = favorecidoDe(nomePagina);
        auto* pnlNome = new QFrame(cab);
        pnlNome->setObjectName(f.nome);
        auto* ln = new QHBoxLayout(pnlNome);
        ln->setContentsMargins(0, 0, 0, 0);
        ln->addWidget(new QLabel(QStringLiteral("Favorecido"), pnlNome));
        ln->addWidget(edit(pnlNome, QStringLiteral("edtFavorecido_") + nomePagina, "RAZAO_SOCIAL_FAVORECIDO"), 1);
        // A child of the name frame, unlike the payer frame below, so it disappears together with
        // the name.
        auto* pnlDoc = new QFrame(pnlNome);
        pnlDoc->setObjectName(f.documento);
        auto* ld = new QHBoxLayout(pnlDoc);
        ld->setContentsMargins(0, 0, 0, 0);
        auto* pessoa = new dataaware::TDBRadioGroup(pnlDoc);
        // Two pages need fixed names because TabBrasilShow and TabRealShow ask for them. The
        // others get a name made unique by the page's own, as equal names would hide one group
        // behind another.
        pessoa->setObjectName(nomePagina == QLatin1String("TabBrasil") ? QStringLiteral("rgTipoPessoaBB")
                              : nomePagina == QLatin1String("TabReal") ? QStringLiteral("rgTipoPessoaReal")
                                                                       : QStringLiteral("rgTipoPessoa_") + nomePagina);
        pessoa->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        pessoa->SetValues({QStringLiteral("F"), QStringLiteral("J")});
        pessoa->SetColumns(2);
        pessoa->SetDataSource(ds_);
        pessoa->SetDataField(QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
        ld->addWidget(pessoa);
        ld->addWidget(new QLabel(QStringLiteral("CNPJ/CPF"), pnlDoc));
        ld->addWidget(edit(pnlDoc, QStringLiteral("edtCnpjFavorecido_") + nomePagina, "CNPJ_CPF_FAVORECIDO"));
        ln->addWidget(pnlDoc);
        g->addWidget(pnlNome, 1, 0, 1, 6);
        // This page alone has a payer and drawer line. FormShow hides it before the page rules
        // run, so it stays hidden unless an effect shows it.
        if (nomePagina == QLatin1String("TabItau")) {
            auto* pag = new QFrame(cab);
            pag->setObjectName(QStringLiteral("pnlPagadorItau"));
            auto* lp = new QHBoxLayout(pag);
            lp->setContentsMargins(0, 0, 0, 0);
            lp->addWidget(new QLabel(QStringLiteral("Pagador"), pag));
            lp->addWidget(edit(pag, QStringLiteral("edtPagadorItau"), "RAZAO_SOCIAL_PAGADOR"), 1);
            lp->addWidget(edit(pag, QStringLiteral("edtCnpjPagadorItau"), "CNPJ_CPF_PAGADOR"));
            lp->addWidget(new QLabel(QStringLiteral("Sacador"), pag));
            lp->addWidget(edit(pag, QStringLiteral("edtSacadorItau"), "RAZAO_SOCIAL_SACADOR"), 1);
            lp->addWidget(edit(pag, QStringLiteral("edtCnpjSacadorItau"), "CNPJ_CPF_SACADOR"));
            g->addWidget(pag, 2, 0, 1, 6);
        }
        if (nomePagina == QLatin1String("TabSantander")) {
            auto* obs = new QFrame(cab);
            obs->setObjectName(QStringLiteral("pnlObservacao"));
            auto* lo = new QHBoxLayout(obs);
            lo->setContentsMargins(0, 0, 0, 0);
            lo->addWidget(new QLabel(QStringLiteral("Observação"), obs));
            // Bound to the title's data source and not to ds_: the note belongs to the title, and
            // escolheForma reads it from there.
            auto* e = texto(obs, "edtObservacaoPagFor", editor_->fonteTitulo(), "OBSERVACAO_PAGFOR");
            lo->addWidget(e, 1);
            g->addWidget(obs, 2, 0, 1, 6);
        }
        coluna->addWidget(cab);
        // Sub-pages; the account of the favoured party on the first.
        auto* pc = new TPageControl(QString::fromLatin1(p.controle), aba);
        coluna->addWidget(pc, 1);
        std::vector<QWidget*> subs;
        // subs keeps the order of p.subs, so an index returned by subPaginaDe is valid for both
        // lists.
        for (const SubPagina& s : p.subs) {
            auto* sub = new TTabSheet(QString::fromLatin1(s.nome), QString::fromUtf8(s.legenda), pc);
            auto* fl = new QVBoxLayout(sub);
            fl->setAlignment(Qt::AlignTop);
            subs.push_back(sub);
        }
        {
            QWidget* cc = subs.front();
            auto* conta = new QWidget(cc);
            auto* lc = new QGridLayout(conta);
            // Same order as Favorecido::conta. Name, column and label with the same index describe
            // one edit.
            static const char* campos[] = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                                           "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                                           "DIGITO_CONTA_FORNECEDOR"};
            static const char* rotulos[] = {"Banco", "Agência", "Dígito", "Conta Corrente", "Dígito"};
            // The first field takes column 0 and the others i * 2 + 1, that is 3, 5, 7 and 9. This
            // leaves column 1 free for the look-up button of the bank.
            for (int i = 0; i < 5; ++i) {
                lc->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), conta), 0, i * 2 + (i > 0 ? 1 : 0));
                lc->addWidget(edit(conta, f.conta[i], campos[i]), 1, i * 2 + (i > 0 ? 1 : 0));
                if (i == 0) {
                    lc->addWidget(new dataaware::TSpeedButton(f.pesquisa, QStringLiteral("..."),
                                                              QStringLiteral("Pesquisa Banco"), conta),
                                  1, 1);
                    // Shows the name of the bank on a line below the code. The object name comes
                    // from a temporary string, which lives until the end of the whole call, so it
                    // must not be stored as a pointer.
                    lc->addWidget(texto(conta, qPrintable(QStringLiteral("dbtBancoCredito_") + nomePagina), ds_,
                                        "BANCO_CREDITO"),
                                  2, 0, 1, 3);
                }
            }
            cc->layout()->addWidget(conta);
            // Purpose, service complement and TED purpose from the bank's parameter lists.
            if (!p.listaFixa && nomePagina != QLatin1String("tabSafra")) {
                auto* lp = new QGridLayout;
                int linha = 0;
                // One column name does three jobs: it is the column of the row, the key of the
                // list and, with "DESCRICAO_" in front, the text shown. FINALIDADE_DOC thus shows
                // DESCRICAO_FINALIDADE_DOC, which is why the parameter queries select both.
                for (const auto& [rotulo, campo, fonte] :
                     {std::tuple{"Finalidade DOC", "FINALIDADE_DOC", DS_FinalidadeDocPagto},
                      std::tuple{"Complemento Tipo Serviço", "COMP_TIPO_SERVICO", DS_CompTipoServicoPagto},
                      std::tuple{"Finalidade TED", "FINALIDADE_TED", DS_FinalidadeTedPagto}}) {
                    auto* c = new dataaware::TDBLookupComboBox(cc);
                    c->setObjectName(QStringLiteral("dblc%1_%2").arg(QString::fromLatin1(campo), nomePagina));
                    c->SetDataSource(ds_);
                    c->SetDataField(QString::fromLatin1(campo));
                    c->SetListSource(fonte);
                    c->SetKeyField(QString::fromLatin1(campo));
                    c->SetListField(QStringLiteral("DESCRICAO_") + QString::fromLatin1(campo));
                    lp->addWidget(new QLabel(QString::fromUtf8(rotulo), cc), linha, 0);
                    lp->addWidget(c, linha++, 1);
                }
                // The cast holds because every sub-page was given a vertical layout in the loop
                // above.
                static_cast<QVBoxLayout*>(cc->layout())->addLayout(lp);
            }
        }
        // A page without an entry yields an empty list, so nothing is added.
        for (const QString& n : controlesPagina().value(nomePagina)) {
            const QStringList partes = n.split(u'@');
            QWidget* dono = subs[size_t(subPaginaDe(partes[0], p.subs))];
            // An explicit sub-page overrides the guess from the name.
            // VuvoduRadioGroup3@TabSheet_doc goes to TabSheet_doc, where the name alone would have
            // sent it to the first sub-page.
            if (partes.size() > 1)
                dono = findChild<QWidget*>(partes[1]);
            garante(dono, partes[0]);
        }
    }
    // The layout choices and the plain bar-code boxes of the bill sub-pages.
    struct Bill {
        const char* sub;
        const char* escolha;
        // Null for the bills and taxes sub-pages: they have their own bar-code edit, bound to
        // CODIGO_BARRA_BOLETO and described in conteudos.
        const char* caixa;
    };
    for (const Bill& b : {Bill{"TabSheet_terceiro", "rg_Linha_Barra", "ed_Codigo_Barra"},
                          Bill{"TabSheet2", "rgTipoLayoutHSBC", "edtCodBarHSBC"},
                          Bill{"TabDupBancariaBB", "rgTipoLayoutBB", "edtCodBarBB"},
                          Bill{"TabDupBancariaReal", "rgTipoLayoutReal", "edtCodBarReal"},
                          Bill{"TabDupBancariaUnb", "rgTipoLayoutUnb", "edtCodBarUnb"},
                          Bill{"TabDupBancariaCtb", "rgTipoLayoutCtb", "edtCodBarCtb"},
                          Bill{"TabDupBancariaItau", "rgTipoLayoutItau", "edtCodBarItau"},
                          Bill{"TabDupBancariaSantander", "rgTipoLayoutSantander", "edtCodBarSantander"},
                          Bill{"TabDupBancariaBradesco", "rgTipoLayoutBradesco", "edtCodBarBradesco"},
                          Bill{"TbSDupBancariaSicoob", "RdGTipoLayoutSicoob", "EdtCodBarraSicoob"},
                          Bill{"TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                               nullptr},
                          Bill{"TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra", nullptr},
                          Bill{"TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob", nullptr},
                          Bill{"tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul", nullptr},
                          Bill{"tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa", nullptr},
                          Bill{"tabBanrisulTT", "rgpBanrisulTipoLayout", "edtBanrisulCodBarraTT"},
                          Bill{"tabSafraTitulo", "rgpSafraTipoLayout", "edtSafraCodBarraTT"},
                          Bill{"tabSofisaTT", "rgpSofisaTipoLayout", "edtSofisaCodBarraTT"}}) {
        auto* sub = findChild<QWidget*>(QString::fromLatin1(b.sub));
        // The order of the two entries is used elsewhere: index 0, the bar code, becomes mode "B"
        // in ConfiguraPaginaBanco and index 1 mode "L". AtualizaGridCampos passes the index itself
        // as the type of the field list.
        auto* rg = new dataaware::TRadioGroup(QString::fromLatin1(b.escolha), QStringLiteral("Tipo"),
                                              {QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")}, 2,
                                              sub);
        rg->SetItemIndex(0);
        sub->layout()->addWidget(rg);
        if (b.caixa) {
            // This box is not bound to a column, so it does not follow the row. FormShow and
            // ConfiguraPaginaBanco have to empty it themselves.
            auto* e = new dataaware::TEdit(QString::fromLatin1(b.caixa), sub);
            e->setMaxLength(47);
            e->setPlaceholderText(QStringLiteral("Código de barras ou linha digitável"));
            sub->layout()->addWidget(e);
        }
    }
    // The Banrisul clearing and Pix key choices the save checks.
    QWidget* cc = findChild<QWidget*>(QStringLiteral("tabBanrisulContaCorrente"));
    auto* camara = new dataaware::TDBRadioGroup(cc);
    camara->setObjectName(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    camara->setTitle(QStringLiteral("Câmara de Compensação"));
    camara->SetItems({QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("PIX")});
    // The row stores the code and not the position, so "PIX" is kept as "009". Grava, however,
    // checks by position, so items, values and that check have to change together.
    camara->SetValues({QStringLiteral("700"), QStringLiteral("018"), QStringLiteral("009")});
    camara->SetColumns(3);
    camara->SetDataSource(ds_);
    camara->SetDataField(QStringLiteral("CODIGO_COMPENSACAO"));
    cc->layout()->addWidget(camara);
    // The panel was created in the page loop through controlesPagina, so this part must stay after
    // it.
    QWidget* pix = findChild<QWidget*>(QStringLiteral("pnlBanrisulPix"));
    auto* tipo = new dataaware::TDBRadioGroup(pix);
    tipo->setObjectName(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    tipo->setTitle(QStringLiteral("Tipo PIX"));
    // One entry more than the other key-type choices of the window: the fifth, "Dados Bancários",
    // is stored as "05".
    tipo->SetItems({QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                    QStringLiteral("Chave Aleatória"), QStringLiteral("Dados Bancários")});
    tipo->SetValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                     QStringLiteral("05")});
    tipo->SetColumns(5);
    tipo->SetDataSource(ds_);
    tipo->SetDataField(QStringLiteral("TIPO_CHAVE"));
    pix->layout()->addWidget(tipo);
    auto* chave = new dataaware::TDBMemo(pix);
    chave->setObjectName(QStringLiteral("edt_Banrisul_chave_pix"));
    chave->SetDataSource(ds_);
    chave->SetDataField(QStringLiteral("CHAVE_PIX"));
    chave->setMaximumHeight(40);
    pix->layout()->addWidget(chave);
}

// Asked of the editor on each call and not kept, so the window works with whichever dataset the
// editor gives at that moment.
db::Query* TF_Titulo_Pagar_Detalhe_Modalidade::modalidade() const
{
    return editor_->modalidadesTitulo();
}

db::Query* TF_Titulo_Pagar_Detalhe_Modalidade::titulo() const
{
    return editor_->tituloEditado();
}

// Takes a snapshot for the rule functions, which lets them work without the window. Later changes
// to the row do not reach a record already taken. The dataset must be open, which
// ConfiguraPaginaBanco checks first.
EntradaPaginaModalidade TF_Titulo_Pagar_Detalhe_Modalidade::entrada() const
{
    db::Query* m = modalidade();
    EntradaPaginaModalidade e;
    e.banco = int(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat());
    // Comes from the member and not from the row's column; FormShow loads the member from the row
    // when an existing one is being edited.
    e.leiautePagfor = leiaute_pagfor;
    e.codigo = m->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    e.pagamentoFgts = m->FieldByName(QStringLiteral("PAGAMENTO_FGTS"))->AsFloat();
    e.inserindo = m->State() == db::dsInsert;
    e.codigoFavorecido = titulo()->FieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->AsFloat();
    // Read from the combo, so the rules see the text on the screen, which can differ from the
    // description stored in the row.
    if (auto* c = findChild<QComboBox*>(QStringLiteral("dbFormaLancamentoSantander")))
        e.textoFormaSantander = c->currentText();
    e.descricaoModalidade = m->FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->AsString();
    // Handed over as a variant, without the conversion to a number that the bank of the method
    // goes through.
    e.codigoBancoFornecedor = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->Value();
    return e;
}

// Carries out what a rule function decided. A name without a matching widget is passed over, so a
// rule may speak of controls a page does not have. The order counts: visibility comes before the
// active page, and the row's columns come before the two steps at the end that read the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaEfeitos(const EfeitosPaginaModalidade& e)
{
    // Shown first: a sub-page is made active once its tab is back.
    for (auto it = e.visivel.begin(); it != e.visivel.end(); ++it) {
        // Tab sheets are tried first, because showing or hiding them concerns the tab in the page
        // control and not just the widget.
        if (auto* aba = findChild<TTabSheet*>(it.key()))
            aba->SetTabVisible(it.value());
        else if (auto* w = findChild<QWidget*>(it.key()))
            w->setVisible(it.value());
    }
    for (auto it = e.ativa.begin(); it != e.ativa.end(); ++it) {
        auto* pc = findChild<TPageControl*>(it.key());
        auto* aba = findChild<TTabSheet*>(it.value());
        // Acts when both the page control and the sheet are found, since either name may be
        // absent.
        if (pc && aba)
            pc->SetActivePage(aba);
    }
    for (auto it = e.habilitado.begin(); it != e.habilitado.end(); ++it)
        if (auto* w = findChild<QWidget*>(it.key()))
            w->setEnabled(it.value());
    for (auto it = e.editavel.begin(); it != e.editavel.end(); ++it) {
        // Goes from the specific class to the general one, so that a data edit also gets the look
        // that marks it as read-only. The map says "editable", hence the negation.
        if (auto* d = findChild<dataaware::TDBEdit*>(it.key())) {
            d->SetReadOnly(!it.value());
            dataaware::showReadOnlyLook(d, !it.value());
        } else if (auto* g = findChild<dataaware::TDBRadioGroup*>(it.key()))
            g->SetReadOnly(!it.value());
        else if (auto* l = findChild<QLineEdit*>(it.key()))
            l->setReadOnly(!it.value());
    }
    // The same map serves tabs, labels and group titles; the first class that has the name
    // receives the caption.
    for (auto it = e.legenda.begin(); it != e.legenda.end(); ++it) {
        if (auto* aba = findChild<TTabSheet*>(it.key()))
            aba->SetCaption(it.value());
        else if (auto* l = findChild<QLabel*>(it.key()))
            l->setText(it.value());
        else if (auto* g = findChild<QGroupBox*>(it.key()))
            g->setTitle(it.value());
    }
    for (auto it = e.itens.begin(); it != e.itens.end(); ++it) {
        // A rule may name an item the group does not hold: that item is left alone.
        for (auto i = it.value().begin(); i != it.value().end(); ++i) {
            // Positions in the rules count from 1 and those of the group from 0: key 3 with four
            // items enables or disables item 2. The comparison with the number of items is what
            // leaves a position beyond the end alone.
            if (auto* g = findChild<dataaware::TDBRadioGroup*>(it.key())) {
                if (i.key() <= g->Items().size())
                    g->SetItemEnabled(i.key() - 1, i.value());
            } else if (auto* r = findChild<dataaware::TRadioGroup*>(it.key())) {
                if (i.key() <= r->Items().size())
                    r->SetItemEnabled(i.key() - 1, i.value());
            }
        }
    }
    for (auto it = e.escolhido.begin(); it != e.escolhido.end(); ++it) {
        // Counted from 1 like the items above, so a value of 1 selects index 0. A value beyond the
        // last item changes nothing.
        if (auto* g = findChild<dataaware::TDBRadioGroup*>(it.key())) {
            if (it.value() <= g->Items().size())
                g->SetItemIndex(it.value() - 1);
        } else if (auto* r = findChild<dataaware::TRadioGroup*>(it.key())) {
            if (it.value() <= r->Items().size())
                r->SetItemIndex(it.value() - 1);
        }
    }
    // Column values from a rule are written just while the row is being edited or inserted. When
    // it is merely displayed they are dropped, and the visual effects still apply.
    if (!e.campos.isEmpty() && editando(modalidade())) {
        RegistroDataSet r(*modalidade());
        for (auto it = e.campos.begin(); it != e.campos.end(); ++it)
            r.define(it.key(), it.value());
    }
    // After the columns, because AlternaModoEntrada reads the bar code from the row to decide what
    // may be typed.
    if (e.modoCodigoBarras)
        AlternaModoEntrada(QStringLiteral("B"));
    // Comes last, since the grid is built from the bar-code type and the field values that the
    // steps above may just have changed.
    if (e.atualizaGrid)
        AtualizaGridCampos();
}

// Shows the tab that fits the row's bank and hides the other bank tabs. FormShow must have set
// MainTable before; with no open table there is no page and the bank tabs are hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    db::Query* m = modalidade();
    const bool aberto = MainTable && MainTable->Active();
    // The bank code is not enough to choose the page, because one bank can have more than one, as
    // TabBradesco and TabBradescoCNAB240 show. The layout in leiaute_pagfor is passed along with
    // it.
    const QString pagina =
        aberto ? PaginaDoBanco(int(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat()), leiaute_pagfor)
               : QString();
    for (const QString& p : PaginasBanco())
        if (auto* aba = findChild<TTabSheet*>(p))
            aba->SetTabVisible(p == pagina);
    if (auto* aba = findChild<TTabSheet*>(pagina))
        PageControl1->SetActivePage(aba);
    // Forgets the payment form remembered for the previous bank or row. ConfiguraPaginaBanco lends
    // this member to LimpaCampos, which would otherwise start from the old value.
    V_ModalidadePagamento.clear();
    const int banco = aberto ? int(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat()) : 0;
    // These are the banks whose pages take their payment forms from the database. Their lists must
    // be open before the page rules run.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
        AbreParametrosBanco();
    ConfiguraPaginaBanco();
}

// A changed parameter takes effect when the query is opened again, so each one is closed first.
// The bank is read once and passed on as it stands in the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreParametrosBanco()
{
    const QVariant banco = modalidade()->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->Value();
    for (db::Query* q : parametros_) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco"))->SetValue(banco);
        q->Open();
    }
}

// Brings page and row into line with the current bank and payment form. The page rules come first,
// then for four banks the rules of the chosen form and the clearing of columns it does not use,
// and at the end the defaults from the title. It runs on opening, on a tab change and after a form
// is chosen, so a step added here is carried out many times for one row.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaBanco()
{
    db::Query* m = modalidade();
    if (!m->Active())
        return;
    // Taken once, before any effect is applied. Both rule calls and the clearing below therefore
    // decide on the same bank, form code and state, even if the first effects write to the row.
    const EntradaPaginaModalidade in = entrada();
    AplicaEfeitos(RegrasPaginaBanco(in));
    if (in.banco == 41 || in.banco == 422 || in.banco == 637 || in.banco == 756) {
        // The second argument is true for an existing row being edited and false for an insert as
        // well as for a row just displayed.
        const EfeitosFormaLancamento f = MostraFormaLancamento(in, m->State() == db::dsEdit);
        AplicaEfeitos(f);
        // Calls the click handler directly, so that its consequences follow although the user did
        // not click.
        if (f.clicaTipoChave)
            ckb_Banrisul_tipo_chave_pixClick(nullptr);
        // Maximum lengths depend on the payment form and are set on the edits named in the map.
        for (auto it = f.tamanho.begin(); it != f.tamanho.end(); ++it)
            if (auto* d = findChild<dataaware::TDBEdit*>(it.key()))
                d->SetMaxLength(it.value());
        if (f.alternaModoPelaEscolha) {
            // Each of these pages has its own layout choice on the bills sub-page. The mode is
            // taken from what is selected there and is not reset to the bar code.
            const QString escolha = in.banco == 41    ? QStringLiteral("RdGTipoLayoutTributosBanrisul")
                                    : in.banco == 637 ? QStringLiteral("RdGTipoLayoutTributosSofisa")
                                                      : QStringLiteral("RdGTipoLayoutTributosSicoob");
            auto* rg = findChild<dataaware::TRadioGroup*>(escolha);
            // Index 0 means the bar code, "B". Index 1, or a group that is not found, means the
            // typed line, "L".
            AlternaModoEntrada(rg && rg->ItemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
        }
        // From here to the end of the block the row itself changes, which needs the edit or insert
        // state.
        if (editando(m)) {
            RegistroDataSet r(*m);
            // Defaults go into empty columns alone, so what the user or the stored row already has
            // is kept. They are written before LimpaCampos sees the row.
            for (auto it = f.padroesSeVazios.begin(); it != f.padroesSeVazios.end(); ++it)
                if (r.vazio(it.key()))
                    r.define(it.key(), it.value());
            ContextoLimpeza c;
            c.banco = in.banco;
            c.inserindo = in.inserindo;
            c.codigo = in.codigo;
            // Passed by address and not copied: the remembered form code lives in the window and
            // so lasts from one call to the next.
            c.vModalidadePagamento = &V_ModalidadePagamento;
            if (auto* t = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")))
                c.tipoChaveEscolhido = t->Value();
            const EfeitosLimpeza l = LimpaCampos(r, c);
            for (auto it = l.habilitado.begin(); it != l.habilitado.end(); ++it)
                if (auto* w = findChild<QWidget*>(it.key()))
                    w->setEnabled(it.value());
            // The code box has no column behind it, so clearing the row does not empty it. Each of
            // the four banks has its own box: bank 422, for example, uses edtSafraCodBarraTT.
            if (l.esvaziaCaixaCodigo) {
                const char* caixa = in.banco == 41    ? "edtBanrisulCodBarraTT"
                                    : in.banco == 422 ? "edtSafraCodBarraTT"
                                    : in.banco == 637 ? "edtSofisaCodBarraTT"
                                                      : "EdtCodBarraSicoob";
                if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(caixa)))
                    e->clear();
            }
            // With this column empty AtualizaGridCampos returns early, so the field grid is not
            // rebuilt until a new bar-code type is set.
            if (l.reiniciaTipoCodBar)
                m->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Clear();
            if (l.fechaGrid)
                Q_Grid->Close();
            if (l.clicaTipoChave)
                ckb_Banrisul_tipo_chave_pixClick(nullptr);
        }
    }
    // The defaults from the title concern all banks, not just the four above, and need a row that
    // can be written.
    if (!editando(m))
        return;
    TituloPadroesModalidade t;
    db::Query* ti = titulo();
    t.codigoFavorecido = ti->FieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->AsFloat();
    // FindField tolerates a column the title's query does not have; that name is then simply
    // absent from the map given to the rules.
    for (const char* c : {"RAZAO_SOCIAL_FORNECEDOR", "TIPO_PESSOA_FORNECEDOR", "CGC_FORNECEDOR", "RAZAO_FAVORECIDO",
                          "CGC_FAVORECIDO", "CODIGO_BANCO_FAVORECIDO_CCE", "AGENCIA_FAVORECIDO_CCE",
                          "DIGITO_AGENCIA_CCE", "CONTA_FAVORECIDO_CCE", "DIGITO_CONTA_FAVORECIDO_CCE"})
        if (db::Field* f = ti->FindField(QString::fromLatin1(c)))
            t.campos.insert(QString::fromLatin1(c), f->Value());
    // isHidden is used and not isVisible, because a widget counts as visible only when its parents
    // are on the screen too. During FormShow that need not be so yet, while isHidden tells what
    // the page rules decided.
    if (auto* it = findChild<QWidget*>(QStringLiteral("pnlFavorecidoItau")); it && !it->isHidden()) {
        // Reopened each time, as the window moves between titles with different companies. If no
        // company row is found, temEmpresa stays false and the three texts stay empty.
        Q_EmpresaLocal->Close();
        Q_EmpresaLocal->ParamByName(QStringLiteral("codigo_empresa"))
            ->SetAsFloat(ti->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsFloat());
        Q_EmpresaLocal->Open();
        t.temEmpresa = !Q_EmpresaLocal->IsEmpty();
        if (t.temEmpresa) {
            t.razaoEmpresa = Q_EmpresaLocal->FieldByName(QStringLiteral("razao_social"))->AsString();
            t.tipoPessoaEmpresa = Q_EmpresaLocal->FieldByName(QStringLiteral("tipo_pessoa"))->AsString();
            t.cgcEmpresa = Q_EmpresaLocal->FieldByName(QStringLiteral("cgc"))->AsString();
        }
    }
    RegistroDataSet r(*m);
    // The defaults depend on which tabs and panels are shown, so this must follow AplicaEfeitos.
    // The callback answers by name: for a tab sheet it asks for the tab's own visibility, for
    // other widgets whether they were hidden, and a name not found counts as not shown.
    AplicaPadroesPaginaModalidade(r, in.banco, leiaute_pagfor, in.inserindo, t, [this](const QString& nome) {
        if (auto* aba = findChild<TTabSheet*>(nome))
            return aba->TabVisible();
        auto* w = findChild<QWidget*>(nome);
        return w && !w->isHidden();
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(QObject*)
{
    // The rules take the bank from the row and not from the tab, so changing tab does not change
    // the bank.
    ConfiguraPaginaBanco();
}

// Locks or releases the favoured party's data on all pages at once, not just on the page shown. It
// has to be called with false as well, to undo the lock.
void TF_Titulo_Pagar_Detalhe_Modalidade::bloqueiaFavorecido(bool bloqueia)
{
    // Buttons have no column by which they could be recognised, so they are listed by name.
    for (const char* b : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1",
                          "psqBancoUnb1", "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(b)))
            w->setEnabled(!bloqueia);
    static const QStringList campos{QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
                                    QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
                                    QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),   QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                                    QStringLiteral("CNPJ_CPF_FAVORECIDO")};
    // Edits are picked by the column they show and not by name, so the bank edits on the
    // collection sub-pages are covered too. The column name is put in upper case first, since
    // bindings may be written in either case.
    for (auto* e : findChildren<dataaware::TDBEdit*>())
        if (campos.contains(e->DataField().toUpper())) {
            e->SetReadOnly(bloqueia);
            dataaware::showReadOnlyLook(e, bloqueia);
        }
    // Each page has its own person-type group; they are recognised by their common column.
    for (auto* g : findChildren<dataaware::TDBRadioGroup*>())
        if (g->DataField().toUpper() == QLatin1String("TIPO_PESSOA_FAVORECIDO"))
            g->SetReadOnly(bloqueia);
}

// Prepares the window for the row now current in the editor. The order is delicate: choose the
// tab, let the base class open, reset what is not bound to the row, run the page rules, and then
// fill in or clear the account data. Moving the last part up would let the rules work on different
// values.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject* Sender)
{
    db::Query* m = modalidade();
    db::Query* ti = titulo();
    FirstTabField = DBEdit2;
    // MostraTabBanco treats a missing or closed MainTable as "no bank", so this must be set before
    // the call below.
    MainTable = m;
    B_Novo->SetEnabled(!editor_->editaDevolucao());
    // Just an existing row in edit brings its own layout. In any other state the member keeps the
    // value it already has, and that value then takes part in choosing the page.
    if (m->State() == db::dsEdit)
        leiaute_pagfor = m->FieldByName(QStringLiteral("LEIAUTE_PAGFOR"))->AsString();
    // Hidden before the page rules run, so that a rule can still show it; hiding it later would
    // undo that decision.
    findChild<QWidget*>(QStringLiteral("pnlPagadorItau"))->setVisible(false);
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    // Removes the fields of the row shown before. The grid comes back when an effect asks for
    // AtualizaGridCampos.
    Q_Grid->Close();
    // These boxes are not bound to the row and would still show the code typed for the previous
    // one.
    for (const char* c : {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb",
                          "edtCodBarCtb", "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"})
        findChild<QLineEdit*>(QString::fromLatin1(c))->clear();
    // Back to "Código de Barra", the first entry, which is the same choice the groups have when
    // created.
    for (const char* c : {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal", "rgTipoLayoutUnb",
                          "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander", "rgTipoLayoutBradesco",
                          "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob",
                          "rgTipoLayoutSantanderCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        findChild<dataaware::TRadioGroup*>(QString::fromLatin1(c))->SetItemIndex(0);
    const EntradaPaginaModalidade in = entrada();
    // Depends on the tab chosen by MostraTabBanco above. The second set of effects is applied for
    // every page other than TabBradesco.
    if (findChild<TTabSheet*>(QStringLiteral("TabBradesco"))->TabVisible())
        AplicaEfeitos(ConfiguracaoAberturaBradesco(in));
    else
        AplicaEfeitos(ConfiguracaoAberturaHSBC(in));
    // Starts hidden; the page rules run again further down and can bring the tab back.
    findChild<TTabSheet*>(QStringLiteral("TabPix"))->SetTabVisible(false);
    // The Banco do Brasil row gets the code of the entry its stored text names.
    escolheForma(QStringLiteral("dbFormaLancamento"),
                 ItensFormaLancamento(QStringLiteral("dbFormaLancamento"))
                     .indexOf(m->FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->AsString()));
    // Needed a second time, because choosing the form may have changed the form code in the row
    // and TabPix has just been hidden.
    ConfiguraPaginaBanco();
    // Read after the rules have run, so it is the code the row ends up with and not the one it was
    // opened with.
    const QString codigo = m->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    if (m->State() == db::dsInsert) {
        // Each column on its own: a supplier register without one of them leaves the others.
        const QVariant fornecedor = ti->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
        // Pairs of a column in the row and its counterpart in the supplier register, whose names
        // differ: digito_conta_fornecedor is filled from digito_conta_corrente. This is done for a
        // new row alone; an existing one keeps its account.
        for (const auto& [coluna, doFornecedor] :
             {std::pair{"codigo_banco_fornecedor", "codigo_banco"},
              std::pair{"conta_corrente_fornecedor", "conta_corrente_fornecedor"},
              std::pair{"digito_conta_fornecedor", "digito_conta_corrente"},
              std::pair{"codigo_agencia_fornecedor", "codigo_agencia"},
              std::pair{"digito_agencia_fornecedor", "digito_agencia"}}) {
            try {
                db::Field* f = m->FieldByName(QString::fromLatin1(coluna));
                // A column that already has a value is left as it is, so what the page rules
                // filled in wins over the supplier register.
                if (f->AsString().isEmpty())
                    f->SetAsString(buscaCampo(QStringLiteral("TALVO_MAT.Fornecedor"), QString::fromLatin1(doFornecedor),
                                              QStringLiteral("Codigo_Fornecedor"), fornecedor)
                                       .toString());
            } catch (const std::exception&) {
            }
        }
    }
    const bool pix45 = codigo == QLatin1String("45");
    // Code 47 is handled in the edit state only, so a new row with that code keeps its values,
    // whereas code 45 is handled in every state.
    const bool qr47 = codigo == QLatin1String("47") && m->State() == db::dsEdit;
    if (pix45 || qr47) {
        if (!editando(m))
            m->Edit();
        // For these two forms the row must not carry a bank account. It stands after the fill from
        // the supplier register, so on a new row with code 45 the account just copied is removed
        // again.
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            m->FieldByName(QString::fromLatin1(c))->Clear();
        // The two forms exclude each other's data: code 45 drops the QR code and keeps the key,
        // code 47 drops the key and its type and keeps the QR code.
        if (pix45)
            m->FieldByName(QStringLiteral("PIX_QRCODE"))->Clear();
        else {
            m->FieldByName(QStringLiteral("TIPO_CHAVE"))->Clear();
            m->FieldByName(QStringLiteral("CHAVE_PIX"))->Clear();
        }
    }
    const double favorecido = ti->FieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->AsFloat();
    // With a separate favoured party the account on the screen is not the supplier's own, so
    // updating the supplier's register is offered only when the code is 0.
    B_AtualizaCadForn->SetEnabled(favorecido == 0);
    // The same window serves every row: a title without a registered favoured party
    // must not inherit the lock of the previous one.
    bloqueiaFavorecido(favorecido > 0);
    // Read after the supplier fill and the clearing above, so it matches the bank the window opens
    // with.
    NovoCodBanco = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsFloat();
    ConfiguraLeitorCodBar();
}

// Outside the editing of a return, the save is left to the base class. For a return the row is
// applied here and the window closes if everything succeeded.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject* Sender)
{
    db::Query* m = modalidade();
    if (!editor_->editaDevolucao()) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    try {
        m->Post();
        m->ApplyUpdates();
        // What was applied is no longer a change to ask about on close: the question's
        // save would commit the wizard's transaction.
        m->CommitUpdates();
    } catch (...) {
        // If Post fails, the row is still in edit. If ApplyUpdates fails after a successful Post,
        // it is not, so it is put back into edit to let the user correct it. The error is passed
        // on, and Close below is not reached.
        if (m->State() != db::dsEdit && m->State() != db::dsInsert)
            m->Edit();
        throw;
    }
    Close();
}

// Adds two steps before the save of the base class: a check that applies to bank 41 alone, and the
// transfer of the field grid to the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    db::Query* m = modalidade();
    if (m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat() == 41) {
        auto* camara = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
        auto* tipo = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
        auto* chave = findChild<dataaware::TDBMemo*>(QStringLiteral("edt_Banrisul_chave_pix"));
        // The check works with the positions of the two choices and the text on the screen, not
        // with the values in the row. Reordering the items in criaPaginas would change its
        // meaning.
        const std::optional<RecusaGravacao> r =
            ValidaGravacaoBanrisul(41, m->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString(),
                                   camara->ItemIndex(), tipo->ItemIndex(), chave->toPlainText());
        // The reason is shown first, then Abort ends the save, so neither the grid nor the base
        // class gets its turn.
        if (r) {
            ui::MessageBox(r->mensagem, r->legenda, ui::MB_ICONINFORMATION);
            ui::Abort();
        }
    }
    // The exit check of the focused edit runs first in the save and may rebuild the
    // field grid: what was typed in the grid reaches the row before.
    if (Q_Grid->Active() && editando(m))
        SetaValorCampoBoleto(true);
    TF_DetailGrid2::Grava();
}

// Works through conteudos() in order: it finds the container, creates the control or moves it
// there, captions it and binds it to its column. It relies on criaPaginas having placed the
// sub-pages and panels.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaPaineis()
{
    for (const Conteudo& c : conteudos()) {
        // A container that does not exist is no error. pnlFGTSItau is such a case, since the tax
        // rows are written for all suffixes while TabItau has no FGTS panel.
        QWidget* dono = findChild<QWidget*>(c.dono);
        if (!dono)
            continue;
        if (!dono->layout())
            new QHBoxLayout(dono);
        QWidget* w = findChild<QWidget*>(c.nome);
        // The control was created by criaPaginas on a sub-page guessed from its name, and the row
        // gives another place. cxDBRG_tipo_do_pagamento moves this way from the first sub-page to
        // TabPix. Changing the parent also takes it out of its former layout.
        if (w && w->parentWidget() != dono) {
            w->setParent(dono);
            dono->layout()->addWidget(w);
        }
        if (!w) {
            // A separate caption is added just for a new control that shows a column. A row
            // without a column can itself be a label, and it would otherwise get a second one
            // beside it.
            if (!c.rotulo.isEmpty() && !c.campo.isEmpty())
                dono->layout()->addWidget(new QLabel(c.rotulo, dono));
            w = garante(dono, c.nome);
        }
        // Fills a label that is still blank and leaves one that already has a text as it is.
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty())
            l->setText(c.rotulo);
        // Labels and frames end here; what follows is about binding.
        if (c.campo.isEmpty())
            continue;
        // "dbt" names texts, except the payment code's edit, which is typed into.
        const bool soLeitura = (c.nome.startsWith(QLatin1String("dbt")) || c.nome.startsWith(QLatin1String("DBText")))
            && c.campo != QLatin1String("CODIGO_PARAMETRO_PAG_INSS");
        if (auto* e = qobject_cast<dataaware::TDBEdit*>(w)) {
            e->SetDataSource(ds_);
            e->SetDataField(c.campo);
            if (soLeitura) {
                e->SetReadOnly(true);
                // Keeps the tab key from stopping at a text that cannot be changed.
                e->setFocusPolicy(Qt::NoFocus);
            }
            // Each of the four blocks of the typed line takes at most 12 characters.
            if (c.campo.startsWith(QLatin1String("LINHA_DIGITAVEL_BLOCO")))
                e->SetMaxLength(12);
        } else if (auto* m = qobject_cast<dataaware::TDBMemo*>(w)) {
            m->SetDataSource(ds_);
            m->SetDataField(c.campo);
        } else if (auto* g = qobject_cast<dataaware::TDBRadioGroup*>(w)) {
            g->SetDataSource(ds_);
            g->SetDataField(c.campo);
        }
    }
    // The DOC purpose of the older Bradesco page is the title's own.
    if (auto* g = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("VuvoduRadioGroup4"))) {
        // This group writes to the title's row, not to the payment-method row. A rule or a
        // clearing step that changes FINALIDADE_DOC through the method's row does not touch it.
        g->SetDataSource(editor_->fonteTitulo());
        g->SetDataField(QStringLiteral("FINALIDADE_DOC"));
    }
}

// Gives each collection sub-page its own grid, with all of them on the one dataset behind DS_Grid.
// Whatever AtualizaGridCampos loads therefore appears in every grid, of which the user sees the
// one on the current page.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaGrades()
{
    struct Grade {
        const char *sub, *grade, *valor;
    };
    for (const Grade& g : {Grade{"TabDupBancariaBB", "DBCtrlGrid1", "dbeCampoBoletoBB"},
                           Grade{"TabDupBancariaSantander", "DBCtrlGrid2", "dbeCampoBoletoSantander"},
                           Grade{"TabDupBancariaItau", "DBCtrlGrid3", "dbeCampoBoletoItau"},
                           Grade{"TabDupBancariaBradesco", "DBCtrlGrid4", "DBEdit157"},
                           Grade{"TabSheet_terceiro", "DBCtrlGrid5", "dbeCampoBoletoBrd"},
                           Grade{"TabDupBancariaReal", "DBCtrlGrid6", "dbeCampoBoletoReal"},
                           Grade{"TabSheet2", "DBCtrlGrid7", "dbeCampoBoletoHSBC"},
                           Grade{"TbSDupBancariaSicoob", "DBCtrlGrid8", "DBEdit184"},
                           Grade{"tabBanrisulTT", "DBCtrlGrid9", "edtBanrisulCampoCodBarraTT"},
                           Grade{"tabSofisaTT", "DBCtrlGrid10", "edtSofisaCampoCodBarraTT"},
                           Grade{"TabDupBancariaUnb", "dbCtrlGrdUnb", "dbeCampoBoletoUnb"},
                           Grade{"TabDupBancariaCtb", "dbCtrlGrdCtb", "dbeCampoBoletouCtb"},
                           Grade{"tabSafraTitulo", "grdSafraCodigoBarras", "edtSafraCampoCodBarraTT"}}) {
        QWidget* sub = findChild<QWidget*>(QString::fromLatin1(g.sub));
        auto* grade = new dataaware::TDBCtrlGrid(QString::fromLatin1(g.grade), sub);
        const QString valor = QString::fromLatin1(g.valor);
        grade->SetPanelHeight(28);
        // The name is captured by value, because the builder can run after the loop entry is gone.
        // The panel's edit is bound to the source the grid passes in, not to ds_.
        grade->SetPanelBuilder([this, valor](QWidget& painel, dataaware::DataSource* fonte) {
            auto* l = new QHBoxLayout(&painel);
            l->setContentsMargins(2, 2, 2, 2);
            l->addWidget(texto(&painel, "lblDescricaoCampo", fonte, "DESCRICAO_CAMPO"), 1);
            auto* e = new dataaware::TDBEdit(&painel);
            e->setObjectName(valor);
            e->SetDataSource(fonte);
            e->SetDataField(QStringLiteral("VALOR_CAMPO"));
            // Takes the value over to the payment-method row as soon as the edit is left, for the
            // current grid row alone. Without it, a value typed without scrolling afterwards would
            // wait until the save.
            e->OnExit = [this](QObject*) { SetaValorCampoBoleto(false); };
            l->addWidget(e, 1);
        });
        grade->SetDataSource(DS_Grid);
        grade->SetRowCount(6);
        // Room for six panels of 28 pixels and 4 more, 172 in all. The 6 and the 28 repeat the row
        // count and panel height set above and must change with them.
        grade->setMinimumHeight(6 * 28 + 4);
        sub->layout()->addWidget(grade);
    }
}

// Rebuilds the grid from the configuration of bill fields. It reads which columns belong to the
// bar-code type and the chosen layout, takes their values from the row, and opens the grid query
// with these as parameters. If the bank has no layout choice or the row no bar-code type, the grid
// is left as it was.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaGridCampos()
{
    db::Query* m = modalidade();
    const QString escolha = EscolhaLayoutGrid(int(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat()));
    auto* rg = findChild<dataaware::TRadioGroup*>(escolha);
    if (!rg)
        return;
    db::Field* tipo = m->FieldByName(QStringLiteral("Id_Tipo_CodBar"));
    if (tipo->AsString().isEmpty())
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO"),
                      QStringLiteral("  From talvo_fin.V_Config_Boleto C"),
                      QStringLiteral(" Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar"),
                      QStringLiteral("   and C.Tipo = :Tipo")});
    q.ParamByName(QStringLiteral("Id_Tipo_CodBar"))->SetAsFloat(tipo->AsFloat());
    // The position of the layout choice is itself the type asked for: 0 for the bar code, 1 for
    // the typed line.
    q.ParamByName(QStringLiteral("Tipo"))->SetAsFloat(rg->ItemIndex());
    q.Open();
    // Closed before the test, so that a type without configured fields leaves an empty grid and
    // not the fields of the type before.
    Q_Grid->Close();
    if (q.IsEmpty())
        return;
    // Collected first because the statement can be built only when the number of rows is known.
    std::vector<std::array<QString, 3>> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOME_CAMPO"))->AsString();
        // The configuration names a column of the payment-method row, so each NOME_CAMPO must
        // exist there.
        db::Field* f = m->FieldByName(nome);
        linhas.push_back({q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                          ValorCampoGrid(f->Value(), db::isFloatType(f->DataType())), nome});
    }
    // With three fields the statement has three rows, with parameters numbered from _1 to _3, each
    // group holding description, value and column name.
    Q_Grid->SQL().setLines(sqlGridCampos(SQL_Boleto, int(linhas.size())));
    for (size_t i = 0; i < linhas.size(); ++i) {
        const QString n = QString::number(i + 1);
        Q_Grid->ParamByName(QStringLiteral("DESCRICAO_CAMPO_") + n)->SetAsString(linhas[i][0]);
        Q_Grid->ParamByName(QStringLiteral("VALOR_CAMPO_") + n)->SetAsString(linhas[i][1]);
        Q_Grid->ParamByName(QStringLiteral("NOME_CAMPO_") + n)->SetAsString(linhas[i][2]);
    }
    // Opening the query moves it to its first row and can fire the scroll events. The flag keeps
    // their handlers from writing to the row meanwhile, and the guard resets it even if opening
    // fails.
    copiando_ = true;
    const auto fim = qScopeGuard([this] { copiando_ = false; });
    Q_Grid->Open();
}

// Copies typed values from the grid into the columns they stand for: the current grid row with
// false, all rows with true. It does nothing if the payment-method row is not being edited or the
// grid is closed or empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    db::Query* m = modalidade();
    if (!editando(m) || !Q_Grid->Active() || Q_Grid->IsEmpty())
        return;
    const auto copia = [&] {
        // The name is trimmed, as spaces around it would keep the column from being found. A row
        // without a name has no target and is passed over.
        const QString nome = Q_Grid->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString().trimmed();
        if (nome.isEmpty())
            return;
        db::Field* f = m->FieldByName(nome);
        const QString valor = Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO"))->AsString();
        // What the grid still shows as the row holds it was not typed: the row keeps its
        // own value (a null column is not turned into the grid's 0 or blank).
        if (valor == ValorCampoGrid(f->Value(), db::isFloatType(f->DataType())))
            return;
        // A blank entry becomes a null column and not an empty text, so typing just spaces over a
        // value removes it.
        if (valor.trimmed().isEmpty())
            f->Clear();
        else
            f->SetAsString(valor);
    };
    // The cursor does not move in this case, so no flag or bookmark is needed.
    if (!todosCampos) {
        copia();
        return;
    }
    // Walking the rows fires the scroll events, whose handlers call this very method. The flag
    // stops that for as long as the loop runs.
    copiando_ = true;
    const auto fim = qScopeGuard([this] { copiando_ = false; });
    const db::Bookmark marca = Q_Grid->GetBookmark();
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next())
        copia();
    // Returns the user to the row they were on. The flag is still set here, because the guard acts
    // when the method ends, so this jump does not start another copy.
    Q_Grid->GotoBookmark(marca);
}

// The rows stand for configured fields of the bill, so the user can change their values but not
// add rows; the insert is broken off.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert()
{
    ui::Abort();
}

// Saves the value of the row being left while it is still the current one.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll()
{
    if (!copiando_)
        SetaValorCampoBoleto(false);
}

// Runs for the row just arrived at. If its value is the same as in the payment-method row, the
// comparison in SetaValorCampoBoleto ends the copy without a change.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll()
{
    if (!copiando_)
        SetaValorCampoBoleto(false);
}

namespace {

// Removes the styles from a copy of the widget's font, so family and size stay as they are. A null
// widget is accepted, which lets callers pass the result of a look-up directly.
void fonteNormal(QWidget* w)
{
    if (!w)
        return;
    QFont f = w->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    w->setFont(f);
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow(QObject*)
{
    // The name is the fixed one criaPaginas gives to the person-type group of this page.
    fonteNormal(findChild<QWidget*>(QStringLiteral("rgTipoPessoaBB")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow(QObject*)
{
    fonteNormal(findChild<QWidget*>(QStringLiteral("rgTipoPessoaReal")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow(QObject*)
{
    // Shared by six sub-pages but aimed at two groups of TabReal, whichever of the six was shown.
    fonteNormal(findChild<QWidget*>(QStringLiteral("rgCamaraCompensacaoReal")));
    fonteNormal(findChild<QWidget*>(QStringLiteral("rgTipoServicoReal")));
}

// Applies the choice of a payment form. It gathers what the rule needs from title, supplier and
// database, lets the rule write to the row, applies the effects to the window, and then shows a
// message if there is one. posicao counts from 0 in the combo's list, and -1 means no entry.
void TF_Titulo_Pagar_Detalhe_Modalidade::escolheForma(const QString& combo, int posicao)
{
    db::Query* m = modalidade();
    if (!m->Active())
        return;
    // The rule writes to the row, so it must be in edit. FormShow calls this method too, which
    // means that opening the window also puts a row that was merely displayed into edit.
    if (!editando(m))
        m->Edit();
    db::Query* ti = titulo();
    const QVariant fornecedor = ti->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
    ContextoFormaLancamento c;
    // Read after the step above, which turns a displayed row into an edited one but leaves an
    // insert as it is.
    c.inserindo = m->State() == db::dsInsert;
    // The supplier's Pix key and its type are looked up just for these two entries, which saves
    // two look-ups for the others. The positions depend on the order of the lists from
    // ItensFormaLancamento and must be changed along with it.
    if ((combo == QLatin1String("dbFormaLancamentoItau") && posicao == 21)
        || (combo == QLatin1String("DBCBFormaLancamentoBradesco") && posicao == 18)) {
        c.chavePixFornecedor = buscaCampo(QStringLiteral("TALVO_MAT.Fornecedor"), QStringLiteral("CHAVE_PIX"),
                                          QStringLiteral("Codigo_Fornecedor"), fornecedor);
        c.tipoChaveFornecedor = buscaCampo(QStringLiteral("TALVO_MAT.Fornecedor"), QStringLiteral("TIPO_CHAVE"),
                                           QStringLiteral("Codigo_Fornecedor"), fornecedor);
    }
    if (db::Field* o = editor_->tituloEditado()->FindField(QStringLiteral("OBSERVACAO_PAGFOR")))
        c.observacaoPagfor = o->AsString();
    // Reads the favoured party's bank again from the database, using the keys of title and payment
    // method. It is limited to bank 33 and to entries other than the first.
    if (combo == QLatin1String("dbFormaLancamentoSantander") && posicao != 0
        && m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat() == 33) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(sqlBancoFavorecidoSantander());
        q.ParamByName(QStringLiteral("titulo"))
            ->SetAsString(m->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString());
        q.ParamByName(QStringLiteral("titulo_modalidade"))
            ->SetAsString(m->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->AsString());
        q.Open();
        // With no row or a null bank both values stay unset in the context, and the name of the
        // bank is not looked up.
        if (!q.IsEmpty() && !q.Fields()[0]->IsNull()) {
            c.bancoFavorecidoRelido = q.Fields()[0]->Value();
            c.nomeBancoRelido = buscaCampo(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                           QStringLiteral("CODIGO_BANCO"), c.bancoFavorecidoRelido);
        }
    }
    // Taken from the text on the screen and not from the row, so blanks alone count as empty. The
    // edit is the bank of the account on TabHSBC, whichever combo was used.
    if (auto* b = findChild<QLineEdit*>(QStringLiteral("DBEdit6")))
        c.bancoHsbcVazio = b->text().trimmed().isEmpty();
    RegistroDataSet r(*m);
    // Works in two ways: r writes straight to the row, while what concerns the window comes back
    // in x and is applied by the next call.
    const EfeitosFormaCombo x = EscolheFormaLancamento(combo, posicao, r, c);
    AplicaEfeitos(x);
    if (!x.mensagem.isEmpty()) {
        // The message comes after the effects, so the window already shows the result. One with a
        // caption is information; one without is a warning.
        if (!x.legendaMensagem.isEmpty())
            ui::MessageBox(x.mensagem, x.legendaMensagem, ui::MB_ICONINFORMATION);
        else
            ui::MessageDlg(x.mensagem, ui::mtWarning, {ui::mbOK});
    }
    // The full page rules follow just when the form rule asks for them; after some choices the
    // effects above are enough.
    if (x.configuraPagina)
        ConfiguraPaginaBanco();
}

// Takes the position from the combo itself. Without a selection, or when the combo is not found,
// it passes -1.
void TF_Titulo_Pagar_Detalhe_Modalidade::escolheForma(const QString& combo)
{
    auto* c = findChild<dataaware::TDBComboBox*>(combo);
    escolheForma(combo, c ? c->currentIndex() : -1);
}

// The handlers from here on differ just in the fixed combo name they pass. That name, and not the
// sender, tells the rule which list the position belongs to.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(QObject*)
{
    escolheForma(QStringLiteral("dbFormaLancamento"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(QObject*)
{
    escolheForma(QStringLiteral("dbFormaLancamentoReal"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(QObject*)
{
    escolheForma(QStringLiteral("dbFormaLancamentoUnb"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(QObject*)
{
    escolheForma(QStringLiteral("dbFormaLancamentoCtb"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(QObject*)
{
    escolheForma(QStringLiteral("dbFormaLancamentoItau"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(QObject*)
{
    escolheForma(QStringLiteral("dbFormaLancamentoSantander"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(QObject*)
{
    escolheForma(QStringLiteral("DBCBFormaLancamentoBradesco"));
}

// The combo of TabBradesco; its numbered name does not tell the page.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(QObject*)
{
    escolheForma(QStringLiteral("DBComboBox1"));
}

// The combo of TabHSBC, numbered in the same way.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(QObject*)
{
    escolheForma(QStringLiteral("DBComboBox2"));
}

// Decides which of the bar-code and typed-line edits can be typed into, for mode "B" or "L". It
// changes no value: the rule returns a map from edit name to editable, and this method applies it.
void TF_Titulo_Pagar_Detalhe_Modalidade::AlternaModoEntrada(const QString& modo)
{
    db::Query* m = modalidade();
    // Stays an invalid date if the title's query has no issue date, and is passed on as such.
    QDate emissao;
    if (db::Field* f = titulo()->FindField(QStringLiteral("DATA_EMISSAO")))
        emissao = f->AsDateTime().date();
    // The issue date goes along with the code because the answer can depend on both. The result
    // tells the rule whether the code already supplies a due date.
    const bool vencimento =
        CodigoBarrasTemVencimento(m->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->AsString(), emissao);
    const QMap<QString, bool> e = AlternaModoEntradaCodigo(
        int(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat()), modo, vencimento);
    // The map says whether an edit may be changed, so the value is negated for the read-only
    // setting. Names the window does not have are skipped.
    for (auto it = e.begin(); it != e.end(); ++it)
        if (auto* d = findChild<dataaware::TDBEdit*>(it.key()))
            d->SetReadOnly(!it.value());
}

} // namespace talvo::finance::payables
