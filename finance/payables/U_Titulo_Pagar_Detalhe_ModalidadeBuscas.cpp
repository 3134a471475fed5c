// The look-ups of the modality editor and the checks that run when a code edit is left:
// paying bank, bank of the favoured's account, bank of the bill with its default
// bar-code type, bar-code type, tribute payment code and Citibank branch; the buttons
// that open the bank register, the clear buttons of the code boxes and the keyboard
// lock of the two older modality combos.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/ModalidadeBuscas.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/receivables/banks/U_Banco.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QBoxLayout>
#include <QHBoxLayout>

#include <memory>

namespace talvo::finance::payables {

using namespace apoio;
using dataaware::TTabSheet;

namespace {

// Turns the names kept in the tables below into QString. It reads them as Latin-1, which suits the
// plain ASCII control and field names passed to it. Accented captions in this unit go through
// QStringLiteral or fromUtf8 instead, because UTF-8 text passed through here would come out
// garbled.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// When F3 in an edit clicks its look-up.
enum class CondicaoF3 { Sempre, EditHabilitado, BotaoHabilitado, BotaoVisivel, BotaoHabilitadoVisivel, Nunca };

// The bank of a bill and its bar-code type on the collection sub-page of a paying bank.
struct BancoTitulo {
    // Object names of the controls, not captions. `banco` and `tipo` are also the keys by which
    // bancoTituloExit and tipoCodBarExit find their row again, so each must stay unique in its
    // column of the table.
    const char *pagina, *sub, *banco, *pesquisaBanco, *cadastro, *rotuloBanco, *tipo, *pesquisaTipo, *rotuloTipo;
    bool propaga;          // look-up errors reach the error window
    bool avisaNaoEncontrado; // "Banco não encontrado. Verifique!"
    // Handed to ligaF3 as an int and cast back in its key handler, since the enum is local to this
    // unit while the method is declared in the class.
    CondicaoF3 f3Banco, f3Tipo;
};

// One row per paying-bank page. ligaBuscas walks the table to find or create the controls and wire
// them, and the exit handlers search it by edit name, so a name changed here changes both. The
// static is built on the first call and shared by all windows of this type.
const std::vector<BancoTitulo>& bancosTitulo()
{
    using C = CondicaoF3;
    static const std::vector<BancoTitulo> v = {
        {"TabBrasil", "TabDupBancariaBB", "dbtCodBancoFornBB", "psqBancoBB", "cadBanco", "lblBancoForn", "dbtTipoCodBarBB",
         "psqTipoCodBarBB", "lblTipoCodBarBB", false, false, C::EditHabilitado, C::EditHabilitado},
        {"TabBradesco", "TabSheet_terceiro", "edBanco", "B_Banco_Pagfor", "SpeedButton5", "lbbanco", "dbtTipoCodBar",
         "psqTipoCodBar", "lblTipoCodBar", false, false, C::Sempre, C::BotaoHabilitado},
        {"TabHSBC", "TabSheet2", "DBEdit13", "SpeedButton10", "SpeedButton11", "Label21", "dbtTipoCodBarHSBC",
         "psqTipoCodBarHSBC", "lblTipoCodBarHSBC", false, false, C::Sempre, C::BotaoHabilitado},
        {"TabReal", "TabDupBancariaReal", "dbtCodBancoFornReal", "psqBancoReal", "SpeedButton15", "lblBancoFornReal",
         "dbtTipoCodBarReal", "psqTipoCodBarReal", "lblTipoCodBarReal", false, false, C::EditHabilitado, C::BotaoHabilitado},
        {"TabUnibanco", "TabDupBancariaUnb", "dbtCodBancoFornUnb", "psqBancoUnb", "SpeedButton17", "lblBancoFornUnb",
         "dbtTipoCodBarUnb", "psqTipoCodBarUnb", "lblTipoCodBarUnb", false, false, C::EditHabilitado, C::BotaoHabilitado},
        {"TabCitibank", "TabDupBancariaCtb", "dbtCodBancoFornCtb", "psqBancoCtb", "SpeedButton19", "lblBancoFornCtb",
         "dbtTipoCodBarCtb", "psqTipoCodBarCtb", "lblTipoCodBarCtb", false, false, C::EditHabilitado, C::BotaoHabilitado},
        {"TabItau", "TabDupBancariaItau", "dbtCodBancoFornItau", "psqBancoItau", "SpeedButton21", "lblBancoFornItau",
         "dbtTipoCodBarItau", "psqTipoCodBarItau", "lblTipoCodBarItau", false, false, C::EditHabilitado, C::BotaoHabilitado},
        {"TabSantander", "TabDupBancariaSantander", "dbtCodBancoFornSantander", "psqBancoSantander", "SpeedButton14",
         "lblBancoFornSantander", "dbtTipoCodBarSantander", "psqTipoCodBarSantander", "lblTipoCodBarSantander", false,
         false, C::EditHabilitado, C::BotaoHabilitado},
        {"TabBradescoCNAB240", "TabDupBancariaBradesco", "dbtCodBancoFornBradesco", "psqBancoBradesco1", "SpeedButton25",
         "lblBancoFornBradesco", "dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", "lblTipoCodBarBradesco", false, true,
         C::EditHabilitado, C::BotaoHabilitado},
        {"TbSSicoob", "TbSDupBancariaSicoob", "DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "SpeedButton31",
         "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob", true, false,
         C::Sempre, C::Nunca},
        {"tabBanrisul", "tabBanrisulTT", "edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "SpeedButton35",
         "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul",
         true, false, C::Sempre, C::BotaoVisivel},
        {"tabSafra", "tabSafraTitulo", "edtSafraBancoFornecedorTT", "btnSafraBancoTT", "btnCadastraBancoSafra",
         "LblBancoFornSafra", "edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", true, false,
         C::Sempre, C::BotaoVisivel},
        {"tabSofisa", "tabSofisaTT", "edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "SpeedButton36", "LblBancoFornSofisa",
         "edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa", true, false, C::Sempre,
         C::BotaoVisivel},
    };
    return v;
}

// How the exit of a favoured's bank edit treats its bank.
enum class TipoFavorecido { Nome, NaoZero, Dda, Brasil, Limpa, Avisa, Recusa };

// One look-up for the bank of the favoured's account. `edit` is the key bancoFavorecidoExit
// searches for, so it must be unique in the table, and `tipo` picks the branch that method takes.
struct BancoFavorecido {
    const char* pagina;
    const char* edit;
    const char* alternativo; // the edit's name on this window when the page was built before
    const char* pesquisa;
    const char* pesquisaAlternativa;
    VarianteBusca variante;
    TipoFavorecido tipo;
    CondicaoF3 f3;
};

// A page may have several rows, as TabBradesco does with its credit and DDA edits. The differences
// between banks when the edit is left are held in the `tipo` column, so moving a page to another
// behaviour means changing its row and not the handlers.
const std::vector<BancoFavorecido>& bancosFavorecido()
{
    using T = TipoFavorecido;
    using V = VarianteBusca;
    using C = CondicaoF3;
    static const std::vector<BancoFavorecido> v = {
        {"TabBradesco", "DBEdit19", nullptr, "SpeedButton2", nullptr, V::Banco2, T::Nome, C::Sempre},
        {"TabBradesco", "DBEdit115", nullptr, "SpeedButton4", nullptr, V::Banco2, T::Dda, C::Sempre},
        {"TabHSBC", "DBEdit6", nullptr, "SpeedButton8", nullptr, V::Banco2, T::NaoZero, C::Sempre},
        {"TabBrasil", "dbeCodBancoForn", nullptr, "psqBancoBB1", nullptr, V::Banco2, T::Brasil, C::Sempre},
        {"TabReal", "dbeCodBancoFornReal", nullptr, "psqBancoReal1", nullptr, V::Banco2, T::Limpa, C::BotaoHabilitado},
        {"TabUnibanco", "dbeCodBancoFornUnb", nullptr, "psqBancoUnb1", nullptr, V::Banco2, T::Limpa, C::Sempre},
        {"TabCitibank", "dbeCodBancoFornCtb", nullptr, "psqBancoCtb1", nullptr, V::Banco2, T::Limpa, C::Sempre},
        {"TabItau", "dbeCodBancoFornItau", nullptr, "psqBancoItau1", nullptr, V::Banco2, T::Limpa, C::Sempre},
        {"TabSantander", "dbeCodBancoFornSantander", nullptr, "psqBancoSantander1", nullptr, V::Banco2, T::Limpa, C::Sempre},
        {"TabBradescoCNAB240", "dbeCodBancoFornBradesco", nullptr, "psqBancoBradesco", nullptr, V::Banco2, T::Avisa,
         C::Sempre},
        {"TbSSicoob", "DBEdit156", nullptr, "SpeedButton29", nullptr, V::Banco2, T::Recusa, C::Sempre},
        {"tabBanrisul", "edtBanrisulBancoFornecedor", nullptr, "btnBanrisulBancoFornecedor",
         nullptr, V::Banco2, T::Recusa, C::Sempre},
        {"tabSafra", "edtSafraBancoFornecedor", nullptr, "btnSafraBancoFornecedor", nullptr,
         V::Banco2, T::Recusa, C::Sempre},
        {"tabSofisa", "edtSofisaBancoFornecedor", nullptr, "btnSofisaBancoFornecedor", nullptr,
         V::Banco2, T::Recusa, C::Sempre},
    };
    return v;
}

// The tribute payment codes: page, sub-page, edit (and its earlier name), look-up, F3 rule.
struct CodigoPagamento {
    const char *pagina, *sub, *edit, *alternativo, *pesquisa;
    bool antigo; // the older form: names only, no message
    CondicaoF3 f3;
};

// The rows share one database field, CODIGO_PARAMETRO_PAG_INSS, and differ in where the edit sits
// and how it is checked. A row with `antigo` set ends in DBEdit11Exit, the others in
// codigoPagamentoExit.
const std::vector<CodigoPagamento>& codigosPagamento()
{
    using C = CondicaoF3;
    static const std::vector<CodigoPagamento> v = {
        {"TabHSBC", "TabSheet1", "DBEdit11", nullptr, "SpeedButton9", true, C::Sempre},
        {"TabItau", "TabTributoItau", "dbtCodigoPagamentoItau", nullptr, "psqCodigoPagamentoItau", false,
         C::BotaoHabilitadoVisivel},
        {"TabBradescoCNAB240", "TabTributoBradesco", "dbtCodigoPagamentoBradesco", nullptr,
         "psqCodigoPagamentoBradesco", false, C::BotaoHabilitadoVisivel},
        {"TbSSicoob", "TbSTributoSicoob", "Edt_CodigoPagamentoSicoob", nullptr,
         "SpBCodigoPagamentoSicoob", false, C::BotaoHabilitadoVisivel},
        {"tabBanrisul", "tabBanrisulTributo", "edtBanrisulTributoCodPagamento", nullptr,
         "btnBanrisulTributoCodPagamento", false, C::BotaoHabilitadoVisivel},
        {"tabSofisa", "tabSofisaTributo", "edtSofisaTributoCodPagamento", nullptr,
         "btnSofisaTributoCodPagamento", false, C::BotaoHabilitadoVisivel},
    };
    return v;
}

// Evaluated when F3 is pressed and not when the edit is wired, so a button that is disabled or
// hidden later takes its shortcut with it. With EditHabilitado the state of the button does not
// matter, and with BotaoHabilitado that of the edit does not.
bool podeF3(CondicaoF3 c, QWidget* edit, dataaware::TSpeedButton* botao)
{
    switch (c) {
    case CondicaoF3::Sempre:
        return true;
    case CondicaoF3::EditHabilitado:
        return edit->isEnabled();
    case CondicaoF3::BotaoHabilitado:
        return botao->isEnabled();
    case CondicaoF3::BotaoVisivel:
        return botao->Visible();
    case CondicaoF3::BotaoHabilitadoVisivel:
        return botao->isEnabled() && botao->Visible();
    case CondicaoF3::Nunca:
        return false;
    }
    // Reached for a value outside the enum, which the cast from int in ligaF3 would allow. F3 then
    // does nothing.
    return false;
}

} // namespace

// Returns the edit called `nome`, or `alternativo`, inside the page, and builds a row with
// caption, edit and stretch when there is none. A found edit that already has a field keeps its
// own binding, so `campo` and `rotulo` matter only for an unbound or a new one. The page or the
// sub-page must exist before a row can be built. New widgets belong to their Qt parent, so the
// caller must not delete the returned edit.
dataaware::TDBEdit* TF_Titulo_Pagar_Detalhe_Modalidade::editBusca(const QString& pagina, const QString& sub,
                                                                   const QString& nome, const QString& alternativo,
                                                                   const QString& rotulo, const QString& campo)
{
    QWidget* p = findChild<QWidget*>(pagina);
    for (const QString& n : {nome, alternativo})
        if (!n.isEmpty())
            if (auto* e = p ? p->findChild<dataaware::TDBEdit*>(n) : nullptr) {
                // An edit the page rules placed by name only is bound here.
                if (e->DataField().isEmpty()) {
                    e->SetDataSource(ds_);
                    e->SetDataField(campo);
                }
                return e;
            }
    // A new row goes on the sub-page when that is found and on the page itself otherwise.
    QWidget* dono = findChild<QWidget*>(sub);
    if (!dono)
        dono = p;
    auto* linha = new QWidget(dono);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    if (!rotulo.isEmpty())
        h->addWidget(new QLabel(rotulo, linha));
    auto* e = new dataaware::TDBEdit(linha);
    e->setObjectName(nome);
    e->SetDataSource(ds_);
    e->SetDataField(campo);
    e->setMaximumWidth(110);
    h->addWidget(e);
    // The stretch keeps the row packed to the left. rotuloBusca also counts on it being the last
    // item of the row when it chooses where to put its label.
    h->addStretch(1);
    // The rows placed here come first on the sub-page, in the order they were added.
    const int antes = dono->property("linhasBusca").toInt();
    // The counter is kept as a property of the container, so it survives between calls. On a fresh
    // sub-page the bank edit sees 0, is inserted at index 0 and leaves 1; the bar-code type edit
    // then sees 1 and lands right below it. Inserting at 0 each time would reverse the order.
    dono->setProperty("linhasBusca", antes + 1);
    if (auto* box = qobject_cast<QBoxLayout*>(dono->layout()))
        box->insertWidget(antes, linha);
    else if (dono->layout())
        dono->layout()->addWidget(linha);
    return e;
}

// Returns the button with one of the two names on the page, or creates it right after `edit`. The
// anchor may be another button: ligaBuscas passes the search button as anchor for the register
// button, which gives the order edit, \"...\", \"+\". A button that already exists keeps its
// place, caption and hint.
dataaware::TSpeedButton* TF_Titulo_Pagar_Detalhe_Modalidade::botaoBusca(QWidget* edit, const QString& pagina,
                                                                        const QString& nome, const QString& alternativo,
                                                                        const QString& legenda, const QString& dica)
{
    QWidget* p = findChild<QWidget*>(pagina);
    for (const QString& n : {nome, alternativo})
        if (!n.isEmpty())
            if (auto* b = p ? p->findChild<dataaware::TSpeedButton*>(n) : nullptr)
                return b;
    QWidget* dono = edit->parentWidget();
    auto* b = new dataaware::TSpeedButton(nome, legenda, dica, dono);
    // Captions of up to three characters, such as \"...\" or \"+\", get the narrow 26 pixel
    // button. Longer ones get 70.
    b->setFixedWidth(legenda.size() > 3 ? 70 : 26);
    if (auto* box = qobject_cast<QBoxLayout*>(dono->layout())) {
        // indexOf gives -1 when the anchor is not directly in this layout, and the button is then
        // appended at the end.
        const int i = box->indexOf(edit);
        box->insertWidget(i >= 0 ? i + 1 : box->count(), b);
    } else if (dono->layout())
        dono->layout()->addWidget(b);
    return b;
}

// Finds or creates the label that shows the name behind a code. It searches the whole window and
// not one page, so label names must be unique across the pages. Call it after the buttons of the
// row have been placed, because its position depends on the item count at that moment.
QLabel* TF_Titulo_Pagar_Detalhe_Modalidade::rotuloBusca(QWidget* junto, const QString& nome)
{
    if (auto* l = findChild<QLabel*>(nome))
        return l;
    auto* l = new QLabel(junto->parentWidget());
    l->setObjectName(nome);
    l->setMinimumWidth(160);
    if (auto* box = qobject_cast<QBoxLayout*>(junto->parentWidget()->layout()))
        box->insertWidget(box->count() - 1, l);
    return l;
}

// Gives an edit its F3 shortcut. The assignment replaces any OnKeyDown the edit had before, and an
// edit that is not a KeyEvents is left without a shortcut. The handler keeps plain pointers to
// edit and button, so both must live as long as the edit can receive keys.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaF3(QWidget* edit, dataaware::TSpeedButton* botao, int condicao)
{
    auto* eventos = dynamic_cast<ui::KeyEvents*>(edit);
    if (!eventos)
        return;
    eventos->OnKeyDown = [edit, botao, condicao](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3 && podeF3(CondicaoF3(condicao), edit, botao))
            botao->Click();
    };
}

// Finds or creates the look-up controls of the bank pages and connects their handlers. The pages
// and sub-pages must exist by then. Within a row the order is edit, search button, register
// button, label, as each is placed relative to the one before. Boxes and buttons found by name are
// reused, so a control laid out elsewhere only has to carry the expected name.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaBuscas()
{
    // Wraps an action as an event handler that drops the sender and runs inside ui::guarded with
    // this window. The action is copied into the handler, so its captures must be values or
    // widgets that outlive this method, never references to locals.
    const auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };
    // Both the bill's bank and the favoured's bank are stored in this one field. The edits on the
    // different pages and sub-pages are views of the same value of the row, so a check that
    // changes it affects them all.
    const QString banco = QStringLiteral("CODIGO_BANCO_FORNECEDOR");

    // Paying bank and the register of banks on the top panel.
    SpeedButton6->OnClick = guarda([this] { buscaNumerica(DBEdit2, QStringLiteral("CODIGO_BANCO_MODALIDADE"),
                                                          int(VarianteBusca::BancoPagador), nullptr); });
    SpeedButton7->setToolTip(QStringLiteral("Cadastrar Bancos"));
    SpeedButton7->OnClick = guarda([this] { SpeedButton5Click(SpeedButton7); });
    DBEdit2->OnExit = guarda([this] { DBEdit2Exit(DBEdit2); });
    ligaF3(DBEdit2, SpeedButton6, int(CondicaoF3::Sempre));

    // Per bank page: bank edit, its search and register buttons and name label, then the bar-code
    // type with its search and label. The exit handlers capture the edit's name and look the table
    // row up again when they run.
    for (const BancoTitulo& t : bancosTitulo()) {
        const QString pagina = L(t.pagina);
        dataaware::TDBEdit* eb = editBusca(pagina, L(t.sub), L(t.banco), QString(), QStringLiteral("Banco"), banco);
        dataaware::TSpeedButton* pb = botaoBusca(eb, pagina, L(t.pesquisaBanco), QString(), QStringLiteral("..."),
                                                 QStringLiteral("Pesquisa Banco"));
        dataaware::TSpeedButton* cb = botaoBusca(pb, pagina, L(t.cadastro), QString(), QStringLiteral("+"),
                                                 QStringLiteral("Cadastrar Bancos"));
        rotuloBusca(eb, L(t.rotuloBanco));
        dataaware::TDBEdit* et = editBusca(pagina, L(t.sub), L(t.tipo), QString(), QStringLiteral("Tipo CodBar"),
                                           QStringLiteral("ID_TIPO_CODBAR"));
        dataaware::TSpeedButton* pt = botaoBusca(et, pagina, L(t.pesquisaTipo), QString(), QStringLiteral("..."),
                                                 QStringLiteral("Pesquisa Tipo de Código de Barras"));
        rotuloBusca(et, L(t.rotuloTipo));
        pb->OnClick = guarda([this, eb, banco] { buscaNumerica(eb, banco, int(VarianteBusca::Banco1), nullptr); });
        // The bank edit goes along as the place to send the focus when the type is searched before
        // a bank was entered, since the list of types depends on the bank.
        pt->OnClick = guarda([this, et, eb] { buscaNumerica(et, QStringLiteral("ID_TIPO_CODBAR"),
                                                            int(VarianteBusca::TipoCodBar), eb); });
        cb->OnClick = guarda([this, cb] { SpeedButton5Click(cb); });
        const QString nomeBanco = L(t.banco), nomeTipo = L(t.tipo);
        eb->OnExit = guarda([this, nomeBanco] { bancoTituloExit(nomeBanco); });
        et->OnExit = guarda([this, nomeTipo] { tipoCodBarExit(nomeTipo); });
        ligaF3(eb, pb, int(t.f3Banco));
        ligaF3(et, pt, int(t.f3Tipo));
    }

    for (const BancoFavorecido& f : bancosFavorecido()) {
        const QString pagina = L(f.pagina);
        // The DDA edit belongs on TabDDA and is the one in this table that also gets a label for
        // the bank's name, created at the end of the loop body.
        const QString sub = f.tipo == TipoFavorecido::Dda ? QStringLiteral("TabDDA") : QString();
        dataaware::TDBEdit* e = editBusca(pagina, sub, L(f.edit), f.alternativo ? L(f.alternativo) : QString(),
                                          QStringLiteral("Banco"), banco);
        dataaware::TSpeedButton* b = botaoBusca(e, pagina, L(f.pesquisa),
                                                f.pesquisaAlternativa ? L(f.pesquisaAlternativa) : QString(),
                                                QStringLiteral("..."), QStringLiteral("Pesquisa Banco"));
        const int variante = int(f.variante);
        b->OnClick = guarda([this, e, banco, variante] { buscaNumerica(e, banco, variante, nullptr); });
        const QString nome = L(f.edit);
        e->OnExit = guarda([this, nome] { bancoFavorecidoExit(nome); });
        ligaF3(e, b, int(f.f3));
        if (f.tipo == TipoFavorecido::Dda)
            rotuloBusca(e, QStringLiteral("lblBancoFornDDA"));
    }
    // The DOC sub-page has its own look-up over the same field; the credit edit's check runs.
    {
        dataaware::TDBEdit* e = editBusca(QStringLiteral("TabBradesco"), QStringLiteral("TabSheet_doc"),
                                          QStringLiteral("DBEdit26"), QString(), QStringLiteral("Banco"), banco);
        dataaware::TSpeedButton* b = botaoBusca(e, QStringLiteral("TabBradesco"), QStringLiteral("SpeedButton3"),
                                                QString(), QStringLiteral("..."), QStringLiteral("Pesquisa Banco"));
        // No OnExit is set for this edit here. buscaNumerica recognises it by its object name, so
        // renaming DBEdit26 would also drop the check that follows its search.
        b->OnClick = guarda([this, e, banco] { buscaNumerica(e, banco, int(VarianteBusca::Banco3), nullptr); });
        ligaF3(e, b, int(CondicaoF3::Sempre));
    }

    for (const CodigoPagamento& c : codigosPagamento()) {
        const QString pagina = L(c.pagina);
        dataaware::TDBEdit* e = editBusca(pagina, L(c.sub), L(c.edit), c.alternativo ? L(c.alternativo) : QString(),
                                          QStringLiteral("Código Pagamento"), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
        dataaware::TSpeedButton* b = botaoBusca(e, pagina, L(c.pesquisa), QString(), QStringLiteral("..."),
                                                QStringLiteral("Pesquisa Código de Pagamento"));
        b->OnClick = guarda([this, e] { buscaNumerica(e, QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"),
                                                      int(VarianteBusca::CodigoPagamento), nullptr); });
        // Copied out of the table row so that the handler captures a plain flag. It selects the
        // older check, which writes the names without a message, or the newer one, which reports
        // an unknown code.
        const bool antigo = c.antigo;
        e->OnExit = guarda([this, antigo] {
            if (antigo)
                DBEdit11Exit(nullptr);
            else
                codigoPagamentoExit();
        });
        ligaF3(e, b, int(c.f3));
    }

    // The constant lists: GPS codes of Unibanco's taxes, Citibank's branches.
    {
        dataaware::TDBEdit* receita = editBusca(QStringLiteral("TabUnibanco"), QStringLiteral("TabTributoUnb"),
                                                QStringLiteral("dbeCodReceitaUnb"), QString(),
                                                QStringLiteral("Código Receita"), QStringLiteral("CODIGO_RECEITA_TRIBUTO"));
        dataaware::TSpeedButton* bReceita = botaoBusca(receita, QStringLiteral("TabUnibanco"),
                                                       QStringLiteral("psqCodPagGPSUnb"), QString(), QStringLiteral("..."),
                                                       QStringLiteral("Pesquisa Código GPS"));
        dataaware::TDBEdit* tipoDoc = editBusca(QStringLiteral("TabUnibanco"), QStringLiteral("TabTributoUnb"),
                                                QStringLiteral("dbeTipoDocUnb"), QString(), QStringLiteral("Tipo Documento"),
                                                QStringLiteral("TIPO_DOCUMENTO"));
        dataaware::TSpeedButton* bTipoDoc = botaoBusca(tipoDoc, QStringLiteral("TabUnibanco"),
                                                       QStringLiteral("psqTipoDocUnb"), QString(), QStringLiteral("..."),
                                                       QStringLiteral("Pesquisa Tipo Documento"));
        // Both searches of this sub-page run the same constant list and differ in the result
        // column: 1 for the revenue code and 3 for the document type. Picking a line fills just
        // the field whose button was pressed, so the other one has to be chosen separately.
        bReceita->OnClick = guarda([this, receita] {
            buscaTexto(receita, QStringLiteral("CODIGO_RECEITA_TRIBUTO"), SQL_TipoDocUnb(), 1);
        });
        bTipoDoc->OnClick = guarda([this, tipoDoc] {
            buscaTexto(tipoDoc, QStringLiteral("TIPO_DOCUMENTO"), SQL_TipoDocUnb(), 3);
        });
        ligaF3(receita, bReceita, int(CondicaoF3::BotaoVisivel));
        ligaF3(tipoDoc, bTipoDoc, int(CondicaoF3::BotaoVisivel));
        dataaware::TDBEdit* filial = editBusca(QStringLiteral("TabCitibank"), QStringLiteral("TabCreditoCCCtb"),
                                               QStringLiteral("dbeFilialCitiBank"), QString(), QStringLiteral("Filial"),
                                               QStringLiteral("CODIGO_FILIAL"));
        dataaware::TSpeedButton* bFilial = botaoBusca(filial, QStringLiteral("TabCitibank"),
                                                      QStringLiteral("psqFilialCitiBank"), QString(),
                                                      QStringLiteral("..."), QStringLiteral("Pesquisa Filial"));
        rotuloBusca(filial, QStringLiteral("lblFilialCitiBank"));
        bFilial->OnClick = guarda([this, filial] {
            buscaTexto(filial, QStringLiteral("CODIGO_FILIAL"), SQL_FilialCitiBank(), 1);
        });
        // buscaTexto does not run the exit check itself. It puts the focus in the edit before the
        // search, so the branch label is refreshed when the user then leaves the edit.
        filial->OnExit = guarda([this, filial] { dbeFilialCitiBankExit(filial); });
        ligaF3(filial, bFilial, int(CondicaoF3::Sempre));
    }

    // Clear buttons of the plain code boxes.
    for (const auto& [botao, caixa] :
         {std::pair{"SpeedButton1", "ed_Codigo_Barra"}, std::pair{"SpeedButton12", "edtCodBarHSBC"},
          std::pair{"btnApagaCodBarBB", "edtCodBarBB"}, std::pair{"SpeedButton16", "edtCodBarReal"},
          std::pair{"SpeedButton18", "edtCodBarUnb"}, std::pair{"SpeedButton20", "edtCodBarCtb"},
          std::pair{"SpeedButton22", "edtCodBarItau"}, std::pair{"SpeedButton23", "edtCodBarSantander"},
          std::pair{"SpeedButton26", "edtCodBarBradesco"}, std::pair{"SpBCodigoBarraSicoob", "EdtCodBarraSicoob"}}) {
        // A box that the window does not have is skipped together with its button, so the list may
        // name boxes of pages that were not built.
        auto* c = findChild<QLineEdit*>(L(caixa));
        if (!c)
            continue;
        auto* b = findChild<dataaware::TSpeedButton*>(L(botao));
        if (!b) {
            b = new dataaware::TSpeedButton(L(botao), QStringLiteral("Limpa"), QStringLiteral("Limpa o código"),
                                            c->parentWidget());
            if (auto* box = qobject_cast<QBoxLayout*>(c->parentWidget()->layout()))
                box->insertWidget(box->indexOf(c) + 1, b);
            else if (c->parentWidget()->layout())
                c->parentWidget()->layout()->addWidget(b);
        }
        // Empties only the box on screen; the row keeps any code already cut from it. The focus
        // goes back to the box so that the next code can be typed or read at once.
        b->OnClick = [c](QObject*) {
            c->clear();
            c->setFocus(Qt::OtherFocusReason);
        };
    }

    // Clear buttons of the bills-and-taxes sub-pages: the code box, or the four blocks, and
    // the stored code or line while the row is being changed.
    const auto botaoLimpa = [this](const QString& nome, QLineEdit* junto) {
        // Same find-or-create scheme as for the plain boxes: an existing button keeps its place, a
        // new one goes right after `junto`. The caller then sets OnClick, which replaces any
        // earlier handler.
        auto* b = findChild<dataaware::TSpeedButton*>(nome);
        if (!b) {
            b = new dataaware::TSpeedButton(nome, QStringLiteral("Limpa"), QStringLiteral("Limpa o código"),
                                            junto->parentWidget());
            if (auto* box = qobject_cast<QBoxLayout*>(junto->parentWidget()->layout()))
                box->insertWidget(box->indexOf(junto) + 1, b);
            else if (junto->parentWidget()->layout())
                junto->parentWidget()->layout()->addWidget(b);
        }
        return b;
    };
    for (const auto& [botao, caixa] :
         {std::pair{"SpeedButton30", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
          std::pair{"btnCodBarraSofisaCtaTriComCodigoBarra", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
          std::pair{"SpeedButton39", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
          std::pair{"SpeedButton27", "edtCodBarraBradescoCtaTriComCodigoBarra"},
          std::pair{"SpeedButton24", "edtCodBarraSantanderCtaTriComCodigoBarra"}}) {
        auto* c = findChild<QLineEdit*>(L(caixa));
        if (!c)
            continue;
        botaoLimpa(L(botao), c)->OnClick = [this, c](QObject*) {
            c->clear();
            c->setFocus(Qt::OtherFocusReason);
            // Outside an edit the box is still emptied but the stored code stays, so pressing the
            // button while just viewing does not change the row.
            if (editando(modalidade()))
                modalidade()->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->Clear();
        };
    }
    for (const auto& [botao, blocos, primeiro] :
         {std::tuple{"SpeedButton32", "EdtLinDig%1SicoobCtaTriComCodigoBarra", ""},
          std::tuple{"SpeedButton13", "edtLinDig%1BradescoCtaTriComCodigoBarra", ""},
          std::tuple{"SpeedButton28", "edtLinDig%1SantanderCtaTriComCodigoBarra", ""},
          std::tuple{"btnSofisaCodBrrasLimpaLinhaDigitavel", "EdtLinDig%1SofisaCtaTriComCodigoBarra", ""},
          std::tuple{"btnBanrisulCodBrrasLimpaLinhaDigitavel", "edtLinDig%1BanrisulCtaTriComCodigoBarra",
                     "EdtLinDig1BanrisulCtaTriComCodigoBarra"}}) {
        std::vector<QLineEdit*> caixas;
        for (int i = 1; i <= 4; ++i) {
            // The %1 in the pattern becomes the block number: block 2 of Sicoob is
            // EdtLinDig2SicoobCtaTriComCodigoBarra. Banrisul's first block is spelled with a
            // capital E, unlike its other three, and findChild compares names case-sensitively,
            // hence the separate name for block 1.
            const QString nome = i == 1 && *primeiro ? L(primeiro) : L(blocos).arg(i);
            if (auto* c = findChild<QLineEdit*>(nome))
                caixas.push_back(c);
        }
        // The button needs all four blocks, since it clears them as one line. With one of them
        // absent the bank is skipped and no button is made or wired.
        if (caixas.size() != 4)
            continue;
        botaoLimpa(L(botao), caixas.back())->OnClick = [this, caixas](QObject*) {
            for (QLineEdit* c : caixas)
                c->clear();
            // The blocks are stored in LINHA_DIGITAVEL_BOLETO, while the single box above is
            // stored in CODIGO_BARRA_BOLETO. Each button clears its own field and leaves the other
            // alone.
            if (editando(modalidade()))
                modalidade()->FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO"))->Clear();
        };
    }

    // Banrisul's key type decides whether the account is typed.
    if (auto* g = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")))
        g->OnClick = guarda([this] { ckb_Banrisul_tipo_chave_pixClick(nullptr); });

    // Account types: HSBC's credit and the older Bradesco's DDA, with its document type.
    const auto grupo = [&](const char* sub, const char* nome, const char* campo, const QStringList& itens,
                           const QStringList& valores) {
        // A group that already exists keeps its entries, stored values and binding; the arguments
        // serve only a new one. Captions and values are parallel lists, so they must have the same
        // length and order: choosing \"04 - Duplicata\" stands for the value 04. The container
        // must exist when the group is created.
        auto* g = findChild<dataaware::TDBRadioGroup*>(L(nome));
        if (!g) {
            QWidget* dono = findChild<QWidget*>(L(sub));
            g = new dataaware::TDBRadioGroup(dono);
            g->setObjectName(L(nome));
            g->SetItems(itens);
            g->SetValues(valores);
            // Two entries, as for the account type, give two columns. The five document types give
            // three.
            g->SetColumns(int(itens.size()) > 2 ? 3 : 2);
            g->SetDataSource(ds_);
            g->SetDataField(L(campo));
            if (dono->layout())
                dono->layout()->addWidget(g);
        }
        return g;
    };
    const QStringList contas{QStringLiteral("1 - Conta Corrente"), QString::fromUtf8("2 - Poupança")};
    const QStringList valoresConta{QStringLiteral("1"), QStringLiteral("2")};
    // This group and cxDBRadioGroup10 below both edit TIPO_CONTA, one for HSBC and one for the DDA
    // sub-page. The titles are set outside the helper and so reach existing groups too.
    auto* conta6 = grupo("TabSheet1", "VuvoduDBRadioGroup6", "TIPO_CONTA", contas, valoresConta);
    conta6->setTitle(QStringLiteral("Tipo de Conta"));
    auto* conta10 = grupo("TabDDA", "cxDBRadioGroup10", "TIPO_CONTA", contas, valoresConta);
    conta10->setTitle(QStringLiteral("Tipo de Conta"));
    auto* documento = grupo("TabDDA", "cxDBRadioGroup18", "TIPO_DOCUMENTO",
                            {QStringLiteral("01- Nota Fiscal / Fatura"), QStringLiteral("02 - Fatura"),
                             QStringLiteral("03 - Nota Fiscal"), QStringLiteral("04 - Duplicata"),
                             QStringLiteral("05 - Outros")},
                            {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                             QStringLiteral("05")});
    documento->setTitle(QStringLiteral("Tipo Documento"));
    conta6->OnExit = guarda([this] { VuvoduDBRadioGroup6Exit(nullptr); });
    conta10->OnExit = guarda([this] { cxDBRadioGroup10Exit(nullptr); });

    // Small defaults: the favoured's person type, the DOC purpose, the DOC/TED kind, the grid value.
    const auto aoSair = [this](const QString& nome, std::function<void()> f) {
        // A name not found gives a null pointer, which the cast passes on, so the handler is
        // simply not set. The same happens for a widget that has no ControlEvents.
        if (auto* c = dynamic_cast<dataaware::ControlEvents*>(findChild<QWidget*>(nome)))
            c->OnExit = [this, f](QObject*) { ui::guarded(this, f); };
    };
    // The name edits are called edtFavorecido_ plus the name of their page, for example
    // edtFavorecido_TabHSBC. Renaming a page would therefore cut its edit off from this default.
    for (const char* pagina : {"TabBradesco", "tabSofisa", "tabBanrisul", "tabSafra", "TabHSBC"})
        aoSair(QStringLiteral("edtFavorecido_") + L(pagina), [this] { DBEdit32Exit(nullptr); });
    aoSair(QStringLiteral("edtCnpjFavorecido_TabHSBC"), [this] { DBEdit5Exit(nullptr); });
    aoSair(QStringLiteral("VuvoduDBDateTimeEdit4"), [this] { VuvoduDBDateTimeEdit4Exit(nullptr); });
    // The false limits the copy to the current grid line: leaving the value editor writes back the
    // one field that was being edited.
    aoSair(QStringLiteral("DBEdit184"), [this] { SetaValorCampoBoleto(false); });

    // The older modality combos are chosen with the mouse only.
    for (const char* nome : {"DBComboBox1", "DBComboBox2"})
        if (auto* c = findChild<dataaware::TDBComboBox*>(L(nome))) {
            // Setting the key to 0 and the character to a null one discards the input. Both events
            // are covered, since a key stroke can arrive as a key press and as a typed character.
            c->OnKeyDown = [](QObject*, ui::Word& key, ui::TShiftState) { key = 0; };
            c->OnKeyPress = [](QObject*, QChar& k) { k = QChar(); };
        }
}

// Opens or closes the account boxes and the bank search button together. It reads the group and
// not the database row, so it has to run again whenever the chosen kind of key changes.
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(QObject*)
{
    auto* g = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    if (!g)
        return;
    // The account is typed when the group is itself switched off, when nothing is chosen, or when
    // the entry reads \"Dados Bancários\". WA_ForceDisabled is set by disabling the group
    // directly, not by a disabled parent, so a locked page alone does not count. The entry is
    // compared by its caption, so changing that text in the group means changing it here.
    const bool contaDigitada =
        g->testAttribute(Qt::WA_ForceDisabled) || g->ItemIndex() < 0
        || g->Items().value(g->ItemIndex()) == QString::fromUtf8("Dados Bancários");
    // The boxes as this window names them: the shared name first, then the page's own.
    const std::pair<const char*, const char*> caixas[] = {
        {"edtBanrisulBancoFornecedor", nullptr},
        {"edtBanrisulAgenciaFornecedor", "edtBanrisulAgencia"},
        {"edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulDigitoAgencia"},
        {"edtBanrisulContaCorrenteFornecedor", "edtBanrisulConta"},
        {"edtBanrisulDigitoContaCorrenteFornecedor", "edtBanrisulDigitoConta"}};
    // The second name is tried only if the first finds nothing, and a box with neither name is
    // passed over.
    for (const auto& [nome, alternativo] : caixas) {
        QWidget* w = findChild<QWidget*>(L(nome));
        if (!w && alternativo)
            w = findChild<QWidget*>(L(alternativo));
        if (w)
            frame::AlteraEdicao(w, contaDigitada);
    }
    for (const char* b : {"btnBanrisulBancoFornecedor"})
        if (auto* w = findChild<QWidget*>(L(b)))
            w->setEnabled(contaDigitada);
}

// Shared by the favoured's name edits of five pages. Leaving one with a name present sets the
// person type to F whatever it held; with an empty name, or outside an edit, the row stays as it
// is.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit(QObject*)
{
    db::Query* m = modalidade();
    if (editando(m) && !m->FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))->AsString().isEmpty())
        m->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))->SetAsString(QStringLiteral("F"));
}

// Fills the DOC purpose when it is still null, so a purpose already chosen is kept.
// VuvoduDBRadioGroup6Exit does the same from the account type group: whichever control is left
// first sets 20, and the second then finds a value and does nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(QObject*)
{
    db::Query* m = modalidade();
    if (editando(m) && m->FieldByName(QStringLiteral("FINALIDADE_DOC"))->IsNull())
        m->FieldByName(QStringLiteral("FINALIDADE_DOC"))->SetAsInteger(20);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::VuvoduDBDateTimeEdit4Exit(QObject*)
{
    db::Query* m = modalidade();
    const QString tipo = m->FieldByName(QStringLiteral("CAMPO_LIVRE"))->AsString();
    // Anything other than C or D, an empty value included, becomes C. The field is written only
    // during an edit, but the focus moves on to the group below in either case.
    if (editando(m) && tipo != QLatin1String("C") && tipo != QLatin1String("D"))
        m->FieldByName(QStringLiteral("CAMPO_LIVRE"))->SetAsString(QStringLiteral("C"));
    if (auto* g = findChild<QWidget*>(QStringLiteral("VuvoduRadioGroup2")))
        g->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::VuvoduDBRadioGroup6Exit(QObject*)
{
    db::Query* m = modalidade();
    if (editando(m) && m->FieldByName(QStringLiteral("FINALIDADE_DOC"))->IsNull())
        m->FieldByName(QStringLiteral("FINALIDADE_DOC"))->SetAsInteger(20);
}

// Gives the document type its default, 01, the value of the first entry of the group built in
// ligaBuscas, and then moves the focus there. An existing type is kept.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(QObject*)
{
    auto* documento = findChild<QWidget*>(QStringLiteral("cxDBRadioGroup18"));
    // isHidden asks whether the group itself was hidden, not whether it can be seen at this
    // moment. A hidden group gets neither the default nor the focus.
    if (!documento || documento->isHidden())
        return;
    db::Query* m = modalidade();
    if (editando(m) && m->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->IsNull())
        m->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->SetAsString(QStringLiteral("01"));
    documento->setFocus(Qt::OtherFocusReason);
}

// The register form is reached through the global F_Banco while it is open, so the pointer is set
// before ShowModal and reset afterwards. The parent is this window, but the unique_ptr deletes the
// form as soon as the method ends, instead of leaving it until the window closes.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click(QObject*)
{
    finance::F_Banco = new finance::TF_Banco(this);
    std::unique_ptr<finance::TF_Banco> dono(finance::F_Banco);
    // Declared after the owner, so it is destroyed first: the global is already null when the form
    // is deleted, also when ShowModal ends with an exception.
    struct Limpa {
        ~Limpa() { finance::F_Banco = nullptr; }
    } limpa;
    finance::F_Banco->ShowModal();
}

// Runs a search for a numeric code and stores the choice in `campo`. The variant decides both the
// statement and the result column. After a choice the edit's own exit check runs, so a picked code
// is treated like a typed one: picking a bill's bank leads through bancoTituloExit and
// tipoCodBarExit to a rebuilt field grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::buscaNumerica(dataaware::TDBEdit* edit, const QString& campo, int variante,
                                                        dataaware::TDBEdit* editBanco)
{
    db::Query* m = modalidade();
    edit->setFocus(Qt::OtherFocusReason);
    const QString bancoFornecedor = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString();
    // The list of bar-code types is built with the bank's code. Without a bank no search opens and
    // no message appears; the focus just moves to the bank edit.
    if (VarianteBusca(variante) == VarianteBusca::TipoCodBar && bancoFornecedor.isEmpty()) {
        if (editBanco)
            editBanco->setFocus(Qt::OtherFocusReason);
        return;
    }
    framework::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->SQL().Clear();
    pesquisa.Query->SQL().setLines(LinhasBusca(VarianteBusca(variante), bancoFornecedor));
    pesquisa.ResultField = ColunaResultadoBusca(VarianteBusca(variante));
    pesquisa.WordSearch = true;
    const QVariant r = pesquisa.Open();
    // Nothing was chosen. Returning before Edit leaves a row that was only being viewed in that
    // state.
    if (r.isNull())
        return;
    if (!editando(m))
        m->Edit();
    m->FieldByName(campo)->SetAsFloat(r.toDouble());
    // The DOC edit has no check of its own: the credit edit's, over the same field.
    if (edit->objectName() == QLatin1String("DBEdit26")) {
        if (auto* e19 = findChild<dataaware::TDBEdit*>(QStringLiteral("DBEdit19")); e19 && !e19->text().isEmpty())
            bancoFavorecidoExit(QStringLiteral("DBEdit19"));
        return;
    }
    // Called directly because the focus stays in the edit, so no exit event comes from the choice
    // itself. The check can run a second time when the user really leaves the edit, and must give
    // the same result then.
    if (edit->OnExit)
        edit->OnExit(edit);
}

// The counterpart of buscaNumerica for codes that must be kept as text. The caller supplies the
// whole statement and the result column, and no exit check is run after the choice. A cancelled
// search leaves the row untouched.
void TF_Titulo_Pagar_Detalhe_Modalidade::buscaTexto(dataaware::TDBEdit* edit, const QString& campo, const QString& sql,
                                                     int coluna)
{
    db::Query* m = modalidade();
    edit->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->SQL().Clear();
    pesquisa.Query->SQL().Add(sql);
    pesquisa.ResultField = coluna;
    pesquisa.WordSearch = false;
    const QVariant r = pesquisa.Open();
    if (r.isNull())
        return;
    if (!editando(m))
        m->Edit();
    m->FieldByName(campo)->SetAsString(r.toString());
}

// A look-up that gives null comes back as an empty string, so callers test for an empty name.
// Where \"no such bank\" must be told apart from a bank with an empty name, as in the Recusa
// branch of bancoFavorecidoExit, the QVariant is read directly.
QString TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(const QVariant& codigo) const
{
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                   QString(), codigo)
        .toString();
}

// Settles the paying bank: proposes the favoured's bank, fills in the bank's name, reads its
// remittance layout into leiaute_pagfor and shows the matching page. The layout has to be read
// before MostraTabBanco is called. A null or zero bank skips the look-ups and goes straight to
// that call.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(QObject*)
{
    db::Query* m = modalidade();
    db::Field* pagador = m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (!pagador->IsNull() && pagador->AsFloat() != 0) {
        if (editando(m)) {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines(SqlBancoFornecedorPadrao());
            // The two keys say which title and which modality row the default is wanted for. Only
            // the first column of the first record found is used.
            q.ParamByName(QStringLiteral("titulo"))
                ->SetAsString(m->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString());
            q.ParamByName(QStringLiteral("titulo_modalidade"))
                ->SetAsString(m->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->AsString());
            q.Open();
            if (!q.IsEmpty()) {
                db::Field* favorecido = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
                // In edit as in insert: a favoured's bank already there (typed, not saved) stays.
                if (PreencheBancoFavorecido(favorecido->IsNull(), favorecido->ReadOnly()))
                    favorecido->SetValue(q.Fields()[0]->Value());
                // The name is taken from the field and not from the query, so it matches the bank
                // that really stayed in the row. If the user typed one bank and the query proposes
                // another, the typed one is named.
                m->FieldByName(QStringLiteral("BANCO_CREDITO"))->SetAsString(nomeBanco(favorecido->Value()));
            }
        }
        // Restricts both look-ups to banks with an electronic payment remittance. A bank that is
        // registered without one gives no layout and is refused below just like an unknown code.
        const QString condicao = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");
        if (editando(m))
            m->FieldByName(QStringLiteral("BANCO_MODALIDADE"))
                ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                                   QStringLiteral("CODIGO_BANCO"), condicao, pagador->Value()));
        leiaute_pagfor = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                                 QStringLiteral("CODIGO_BANCO"), condicao, pagador->Value())
                             .toString();
        // A layout made of blanks counts as missing. The listed tabs are hidden so that no page of
        // the previous bank stays open for the refused one. They are used without a null test, so
        // each must exist under this name.
        if (leiaute_pagfor.trimmed().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8("Banco não Localizado! Por favor, verifique!"), ui::mtError, {ui::mbOK});
            for (const char* aba : {"TabBrasil", "TabSantander", "TabBradesco", "TabBradescoCNAB240", "TabItau", "TabReal",
                                    "TabHSBC", "TabUnibanco", "TabCitibank", "TbSSicoob", "tabSafra"})
                findChild<TTabSheet*>(L(aba))->SetTabVisible(false);
            ui::Abort();
        }
    }
    MostraTabBanco();
}

// Common exit of the favoured's bank edits: the name of the edit selects the table row, and its
// `tipo` decides how the code is checked and when the bank's name is written to BANCO_CREDITO.
// Outside an edit it does nothing, as every branch may write to the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::bancoFavorecidoExit(const QString& edit)
{
    const auto it = std::find_if(bancosFavorecido().begin(), bancosFavorecido().end(),
                                 [&](const BancoFavorecido& f) { return edit == L(f.edit); });
    if (it == bancosFavorecido().end())
        return;
    db::Query* m = modalidade();
    if (!editando(m))
        return;
    db::Field* banco = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    db::Field* nome = m->FieldByName(QStringLiteral("BANCO_CREDITO"));
    // The name stays empty if the look-up fails inside the guard, and the caller then stores that
    // empty name. The branches that call nomeBanco directly let the error travel out to their own
    // caller.
    const auto nomeSemErro = [&] {
        QString n;
        ui::guarded([&] { n = nomeBanco(banco->Value()); });
        return n;
    };
    switch (it->tipo) {
    // With a null or zero code the stored name is left alone. Any other code falls through to the
    // plain rule, which writes whatever the look-up gives.
    case TipoFavorecido::NaoZero:
        if (banco->IsNull() || banco->AsFloat() == 0)
            return;
        [[fallthrough]];
    case TipoFavorecido::Nome:
        nome->SetAsString(nomeSemErro());
        return;
    case TipoFavorecido::Dda: {
        nome->SetAsString(nomeSemErro());
        // Panel14 is shown for a bank other than 237: code 33 shows it, while 237 or an empty code
        // hides it. The panel follows the code and not the name, so an unknown bank shows it too.
        if (auto* p = findChild<QWidget*>(QStringLiteral("Panel14")))
            p->setVisible(!banco->IsNull() && banco->AsFloat() != 237);
        return;
    }
    case TipoFavorecido::Brasil:
        if (banco->AsString().isEmpty())
            return;
        nome->SetAsString(nomeBanco(banco->Value()));
        // For bank 1 the clearing code is emptied, whatever it held. For another bank it is kept,
        // and an empty code returned earlier without touching the name.
        if (banco->AsFloat() == 1)
            m->FieldByName(QStringLiteral("CODIGO_COMPENSACAO"))->SetAsString(QString());
        return;
    case TipoFavorecido::Limpa:
    case TipoFavorecido::Avisa:
        // An empty code clears the name here, where the Brasil branch above keeps the old one. The
        // two cases share this step; Avisa adds a message and sends the focus back when the name
        // ends up empty.
        if (banco->AsString().isEmpty())
            nome->Clear();
        else
            nome->SetAsString(nomeBanco(banco->Value()));
        if (it->tipo == TipoFavorecido::Avisa && nome->AsString().isEmpty()) {
            ui::MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), ui::mtError, {ui::mbOK});
            if (auto* e = findChild<QWidget*>(edit))
                e->setFocus(Qt::OtherFocusReason);
        }
        return;
    case TipoFavorecido::Recusa: {
        auto* e = findChild<QLineEdit*>(edit);
        if (!e)
            e = findChild<QLineEdit*>(L(it->alternativo));
        // Tests the text on screen: a blank box may be left without a complaint, and the stored
        // name stays as it was.
        if (e && e->text().trimmed().isEmpty())
            return;
        // Kept as a QVariant because null is the sign of an unknown bank. The stale name is
        // cleared before the abort, so a refused code does not keep the previous bank's name
        // beside it.
        const QVariant n = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                                   QStringLiteral("CODIGO_BANCO"), QString(), banco->Value());
        if (n.isNull()) {
            ui::MessageDlg(QString::fromUtf8("Banco do Fornecedor não Localizado! Por favor, verifique!"), ui::mtError,
                           {ui::mbOK});
            nome->Clear();
            ui::Abort();
        }
        nome->SetAsString(n.toString());
        return;
    }
    }
}

// Shows the name of the bill's bank, proposes its default bar-code type and passes on to the
// type's check, which refreshes the field grid. A bank picked by search arrives here too, through
// buscaNumerica.
void TF_Titulo_Pagar_Detalhe_Modalidade::bancoTituloExit(const QString& edit)
{
    const auto it = std::find_if(bancosTitulo().begin(), bancosTitulo().end(),
                                 [&](const BancoTitulo& t) { return edit == L(t.banco); });
    if (it == bancosTitulo().end())
        return;
    db::Query* m = modalidade();
    db::Field* banco = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    QLabel* rotulo = findChild<QLabel*>(L(it->rotuloBanco));
    const auto mostraNome = [&] { rotulo->setText(nomeBanco(banco->Value())); };
    // Depending on the page, a look-up error either goes on to the caller and ends this exit, or
    // is held by the inner guard so that the type is still settled.
    if (it->propaga)
        mostraNome();
    else
        ui::guarded(mostraNome);
    // Searched inside the bank's own page, which must exist. Its text goes to DefineTipoPadrao
    // below beside the field's value, so the decision sees what is on screen as well as what is
    // stored.
    auto* e = findChild<QWidget*>(L(it->pagina))->findChild<dataaware::TDBEdit*>(edit);
    if (it->avisaNaoEncontrado && rotulo->text().isEmpty() && !banco->AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), ui::mtError, {ui::mbOK});
        e->setFocus(Qt::OtherFocusReason);
    }
    db::Field* tipo = m->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // The default type is looked up only when this rule agrees, given the typed text, the stored
    // bank, the bank settled last and the type already in the row. This is where a type chosen by
    // the user can be protected from being replaced on each exit.
    if (DefineTipoPadrao(e->text(), banco->AsFloat(), NovoCodBanco, tipo->Value())) {
        const double t = BuscaTipoCodBarPadrao(banco->IsNull() ? 0 : banco->AsFloat());
        // Recorded even when the bank has no default type, so that the next exit is compared with
        // this bank. NovoCodBanco belongs to the window and is shared by all the bank pages.
        NovoCodBanco = banco->AsFloat();
        // A result of 0 means there is nothing to propose: the current type stays and the row is
        // not put into edit for it.
        if (t > 0) {
            if (!editando(m))
                m->Edit();
            tipo->SetAsFloat(t);
        }
    }
    tipoCodBarExit(L(it->tipo));
}

// Shows the description of the bar-code type and rebuilds the field grid from it. It serves the
// exit of the type edit and is also the last step of bancoTituloExit.
void TF_Titulo_Pagar_Detalhe_Modalidade::tipoCodBarExit(const QString& edit)
{
    const auto it = std::find_if(bancosTitulo().begin(), bancosTitulo().end(),
                                 [&](const BancoTitulo& t) { return edit == L(t.tipo); });
    if (it == bancosTitulo().end())
        return;
    db::Query* m = modalidade();
    const QString banco = m->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString();
    // The bank is needed first because its code is written into the filter of the look-up below:
    // bank 33 gives \"Codigo_Banco = 33\". The warning is followed by the focus going to the bank
    // edit of the same page.
    if (banco.isEmpty()) {
        ui::MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
                       QString::fromUtf8(".:: Advertência ::."), ui::MB_ICONWARNING | ui::MB_OK);
        findChild<QWidget*>(L(it->pagina))->findChild<dataaware::TDBEdit*>(L(it->banco))->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    QLabel* rotulo = findChild<QLabel*>(L(it->rotuloTipo));
    const auto mostra = [&] {
        rotulo->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.TIPO_CODBAR"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("Codigo_Banco = ") + banco,
                                                m->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Value())
                            .toString());
    };
    if (it->propaga)
        mostra();
    else
        ui::guarded(mostra);
    AtualizaGridCampos();
}

// Turns the typed payment code into the ID and description stored beside it. A null or zero code
// leaves both as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::codigoPagamentoExit()
{
    db::Query* m = modalidade();
    db::Field* codigo = m->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    if (codigo->IsNull() || codigo->AsInteger() == 0)
        return;
    ui::guarded([&] {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM "
                                   "TALVO_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS"));
        q.ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"))->SetAsInteger(codigo->AsInteger());
        q.Open();
        // Done before the result is examined, since both outcomes write to the row. Leaving the
        // edit with a code present therefore puts a row that was only being viewed into edit.
        if (!editando(m))
            m->Edit();
        if (!q.IsEmpty()) {
            m->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"))->SetAsFloat(q.Fields()[0]->AsFloat());
            m->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"))->SetAsString(q.Fields()[1]->AsString());
        } else {
            ui::MessageDlg(QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!"), ui::mtError, {ui::mbOK});
            // The ID and description of the earlier code are removed so that they cannot be saved
            // beside a code they do not belong to. The typed code itself stays, ready to be
            // corrected.
            m->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"))->Clear();
            m->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"))->Clear();
        }
    });
}

// The older check, used by HSBC's edit. It does not call Edit, so the row must already be in edit
// when it writes. Description and ID come from two separate look-ups with the same code, and no
// message is shown.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(QObject*)
{
    db::Query* m = modalidade();
    db::Field* codigo = m->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    if (codigo->IsNull() || codigo->AsFloat() == 0)
        return;
    ui::guarded([&] {
        const QString chave = codigo->AsString();
        m->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"))
            ->SetAsString(frame::BuscaCampoTabela(QStringLiteral("TALVO_RH.PARAMETRO_PAGAMENTO_INSS"),
                                                  QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"), QString(), chave)
                              .toString());
        const QVariant id = frame::BuscaCampoTabela(QStringLiteral("TALVO_RH.PARAMETRO_PAGAMENTO_INSS"),
                                                    QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("CODIGO"),
                                                    QString(), chave);
        // The result passes through text to a number, so a look-up that gives null is stored as ID
        // 0, whereas codigoPagamentoExit clears the field to null.
        m->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"))->SetAsFloat(id.toString().toDouble());
    });
}

// Shows the name of the chosen Citibank branch. It changes only the label and never the row, so it
// can also run while the row is just being viewed.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(QObject*)
{
    QLabel* rotulo = findChild<QLabel*>(QStringLiteral("lblFilialCitiBank"));
    db::Query* m = modalidade();
    if (!m || m->FieldByName(QStringLiteral("CODIGO_FILIAL"))->AsString().isEmpty()) {
        rotulo->clear();
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // Wraps the statement of the branch search as a subquery and filters it by its own \"Código\"
    // column, so the label and the search list draw on the same data. The column aliases
    // \"Código\" and \"Filial\" in that statement must therefore stay as they are. The code is
    // bound as a parameter, and one that is not in the list leaves the label blank.
    q.SQL().Add(QStringLiteral("select /*PRG #6018 */ * from (") + SQL_FilialCitiBank()
                + QString::fromUtf8(") where \"Código\" = :codigo_filial"));
    q.ParamByName(QStringLiteral("codigo_filial"))->SetAsString(m->FieldByName(QStringLiteral("CODIGO_FILIAL"))->AsString());
    q.Open();
    rotulo->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Filial"))->AsString());
}

} // namespace talvo::finance::payables
