// The modality editor's code entry: slip code boxes, the bills-and-taxes code and its
// blocks, the Pix key boxes and the supplier update button.

#include "finance/payables/CodigoBarrasModalidade.h"
#include "finance/payables/DetalheApoio.h"
#include "finance/payables/PaginaModalidadeBancos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>

#include <stdexcept>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// The bills-and-taxes page of a bank: layout choice, bar-code box, block boxes, due date.
struct PaginaArrecadacao {
    // Looked up by paginaArrecadacao, and carried by value in the exit handlers, so a handler
    // finds its page again from the bank number alone.
    int banco;
    // Object names of the widgets, matched exactly by findChild, so letter case counts. bloco is a
    // pattern whose %1 takes the block number 1 to 4. bloco1 is null unless the first block's name
    // doesn't fit that pattern.
    const char *escolha, *codigo, *bloco, *bloco1, *vencimento;
};
const std::vector<PaginaArrecadacao>& paginasArrecadacao()
{
    // Built on the first call and constant afterwards, so the entry pointers handed out by
    // paginaArrecadacao stay valid while the program runs. A bank added here gets its exit
    // handlers and entry-mode switch from the loops in ligaCodigos and ligaEscolhas, but the
    // special cases by bank number in the handlers must be looked at separately.
    static const std::vector<PaginaArrecadacao> p = {
        {237, "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtCodBarraBradescoCtaTriComCodigoBarra",
         "edtLinDig%1BradescoCtaTriComCodigoBarra", nullptr, "edtDataVencimentoCtaTriComCodigoBarra"},
        {33, "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtCodBarraSantanderCtaTriComCodigoBarra",
         "edtLinDig%1SantanderCtaTriComCodigoBarra", nullptr, "edtDataVencimentoSantanderCtaTriComCodigoBarra"},
        {756, "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
         "EdtLinDig%1SicoobCtaTriComCodigoBarra", nullptr, "EdtDataVencimentoSicoobCtaTriComCodigoBarra"},
        {637, "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
         "EdtLinDig%1SofisaCtaTriComCodigoBarra", nullptr, "EdtDataVencimentoSofisaCtaTriComCodigoBarra"},
        {41, "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         "edtLinDig%1BanrisulCtaTriComCodigoBarra", "EdtLinDig1BanrisulCtaTriComCodigoBarra",
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra"},
    };
    return p;
}

// Gives null for a bank without a bills-and-taxes page; callers have to test the result before
// using it.
const PaginaArrecadacao* paginaArrecadacao(int banco)
{
    for (const PaginaArrecadacao& p : paginasArrecadacao())
        if (p.banco == banco)
            return &p;
    return nullptr;
}

QString nomeBloco(const PaginaArrecadacao& p, int i)
{
    // For bank 41, block 1 gives "EdtLinDig1Banrisul..." from bloco1, while block 2 gives
    // "edtLinDig2Banrisul..." from the pattern. The two differ in their first letter, and a single
    // pattern would miss one of them.
    return i == 1 && p.bloco1 ? QString::fromLatin1(p.bloco1) : QString::fromLatin1(p.bloco).arg(i);
}

// The Pix pages: key type choice and key box.
struct PaginaPix {
    // escolha also serves as the search key in chavePixKeyPress, so it must be unique among the
    // entries.
    const char *escolha, *chave;
    bool esvazia; // the Itaú page empties the key when another type is picked
};
const PaginaPix kPix[] = {{"cxTipoChave", "memoChave", true},
                          {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
                          {"rgpSofisaTipoChave", "edtSofisaChavePix", false},
                          {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false}};

// A key box may be a one-line edit or a memo, depending on the page. A null widget is accepted,
// since qobject_cast of null is null, and reads as empty text like any other kind of widget.
QString textoDe(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

// The cursor goes to the end because chavePixKeyPress calls this while a key is still on its way
// to the box; that character must land after the new text, not before it.
void defineTexto(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
        e->setCursorPosition(int(t.size()));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(t);
        m->moveCursor(QTextCursor::End);
    }
}

// Only shows the message. Callers that must also stop the user's action call ui::Abort or return
// themselves.
void erro(const QString& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
}

} // namespace

// Binds the handlers by widget name and skips the boxes it doesn't find, so a form with fewer
// pages still works. Meant to run once per form: a second run would create another serial port and
// chain the Pix handlers onto themselves.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaCodigos()
{
    for (const CaixaCodigoBoleto& c : CaixasCodigoBoleto()) {
        auto* e = findChild<dataaware::TEdit*>(c.caixa);
        if (!e)
            continue;
        // The handlers outlive this loop, so they hold their own copy of the name and look the
        // widget up again when they run.
        const QString nome = c.caixa;
        // The key goes on by value: Enter starts the cutting of the code but isn't swallowed here.
        e->OnKeyDown = [this, nome](QObject*, ui::Word& key, ui::TShiftState) { codigoBoletoKeyDown(nome, key); };
        e->OnExit = [this, nome](QObject*) { codigoBoletoExit(nome); };
    }
    for (const PaginaArrecadacao& p : paginasArrecadacao()) {
        const int banco = p.banco;
        // ControlEvents is reached by a cross-cast from the widget, so boxes of different classes
        // can share this code. A missing widget gives null and is skipped.
        if (auto* c = dynamic_cast<dataaware::ControlEvents*>(findChild<QWidget*>(QString::fromLatin1(p.codigo))))
            c->OnExit = [this, banco](QObject*) { codigoArrecadacaoExit(banco); };
        for (int i = 1; i <= 4; ++i)
            if (auto* c = dynamic_cast<dataaware::ControlEvents*>(findChild<QWidget*>(nomeBloco(p, i))))
                c->OnExit = [this, banco, i](QObject*) { blocoArrecadacaoExit(banco, i); };
    }
    for (const PaginaPix& p : kPix) {
        const QString escolha = QString::fromLatin1(p.escolha), chave = QString::fromLatin1(p.chave);
        const bool esvazia = p.esvazia;
        if (auto* g = findChild<dataaware::TDBRadioGroup*>(escolha)) {
            // The handler already on the group is kept and called first; plain assignment would
            // silently drop it.
            auto anterior = g->OnChange;
            g->OnChange = [this, anterior, escolha, chave, esvazia](QObject* s) {
                if (anterior)
                    anterior(s);
                tipoChavePixChange(escolha, chave, esvazia);
            };
        }
        if (auto* c = dynamic_cast<dataaware::ControlEvents*>(findChild<QWidget*>(chave))) {
            // The character is passed on by reference, which lets chavePixKeyPress blank it and so
            // refuse the key.
            c->OnKeyPress = [this, escolha](QObject*, QChar& k) { chavePixKeyPress(escolha, k); };
            c->OnExit = [this, escolha, chave](QObject*) { chavePixExit(escolha, chave); };
        }
    }
    B_AtualizaCadForn->OnClick = [this](QObject* s) { B_AtualizaCadFornClick(s); };

    // The port is only created here, with starting values. ConfiguraLeitorCodBar replaces them
    // with the station's own parameters and opens it.
    ComPortLeitor = new serial::TComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->Port = QStringLiteral("COM2");
    ComPortLeitor->FlowControl.OutCTSFlow = true;
    ComPortLeitor->FlowControl.ControlRTS = serial::rtsHandshake;
    ComDataPacketLeitor = new serial::TComDataPacket(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    ComDataPacketLeitor->setComPort(ComPortLeitor);
    ComDataPacketLeitor->StopString = QStringLiteral("\r\n");
    ComDataPacketLeitor->OnPacket = [this](QObject*, const QString& p) { ComDataPacketLeitorPacket(p); };
    // Prepared but not opened: both parameters are filled in ConfiguraLeitorCodBar, just before
    // each opening.
    Q_ParametroPerifericos = novaConsulta(this, "Q_ParametroPerifericos",
                                          {QStringLiteral("SELECT /*PRG #6018 */ * FROM talvo_pcp.parametro_balanca"),
                                           QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"),
                                           QStringLiteral("   AND estacao        = :estacao")});
    for (const LampadaLeitor& l : LampadasLeitor()) {
        QWidget* sub = findChild<QWidget*>(QString::fromLatin1(l.pagina));
        // The lamp row is added through the page's layout, so a page that has none gets no lamp.
        if (!sub || !sub->layout())
            continue;
        auto* linha = new QWidget(sub);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* led = new serial::TComLed(linha);
        led->setObjectName(QString::fromLatin1(l.lampada));
        led->Kind = serial::lkGreenLight;
        auto* rotulo = new QLabel(LegendaLeitor(false), linha);
        rotulo->setObjectName(QString::fromLatin1(l.rotulo));
        h->addWidget(led);
        h->addWidget(rotulo, 1);
        sub->layout()->addWidget(linha);
        // Lamp and caption are children of the same row widget and go away together, which is why
        // the bare label pointer can be captured. The handler is set before the port is attached,
        // so a change reported from then on reaches the caption.
        led->OnChange = [rotulo](QObject*, serial::TLedState st) { rotulo->setText(LegendaLeitor(st == serial::lsOn)); };
        led->setComPort(ComPortLeitor);
    }
    B_Leitor->OnClick = [this](QObject* s) { B_LeitorClick(s); };
    ligaEscolhas();
}

// Most handlers here are plainly assigned and replace one set earlier; only the clearing-house
// groups at the end keep the previous handler and call it first.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEscolhas()
{
    // The slip layout choices: the code label reads the chosen form, the grid follows it.
    for (const auto& [escolha, rotulo] :
         {std::pair{"rgTipoLayoutBB", "lblCodBarBB"}, std::pair{"rgTipoLayoutSantander", "lblCodBarSantander"},
          std::pair{"rgpBanrisulTipoLayout", "lblBanrisulCodBarras"}, std::pair{"rgTipoLayoutBradesco", "Label230"},
          std::pair{"rgTipoLayoutItau", "lblCodBarItau"}, std::pair{"rgTipoLayoutReal", "lblCodBarReal"},
          std::pair{"rgTipoLayoutHSBC", "Label20"}, std::pair{"rgTipoLayoutUnb", "lblCodBarUnb"},
          std::pair{"rgpSafraTipoLayout", "lblSafraCodBarras"}, std::pair{"rgpSofisaTipoLayout", "lblSofisaCodBarras"},
          std::pair{"rgTipoLayoutCtb", "lblCodBarCtb"}, std::pair{"RdGTipoLayoutSicoob", "Label296"},
          std::pair{"rg_Linha_Barra", "lb_Linha_Barra"}}) {
        auto* rg = findChild<dataaware::TRadioGroup*>(QString::fromLatin1(escolha));
        // A label may have to be added next to the choice, so a group without a parent layout is
        // left out altogether.
        if (!rg || !rg->parentWidget() || !rg->parentWidget()->layout())
            continue;
        auto* l = findChild<QLabel*>(QString::fromLatin1(rotulo));
        // The label created here takes the expected object name, so later lookups by name find it.
        // It shows the general caption until a form is clicked.
        if (!l) {
            l = new QLabel(QStringLiteral("Código de Barra"), rg->parentWidget());
            l->setObjectName(QString::fromLatin1(rotulo));
            rg->parentWidget()->layout()->addWidget(l);
        }
        rg->OnClick = [this, rg, l](QObject*) {
            // ItemIndex is negative while nothing is chosen; the label then keeps its text.
            if (rg->ItemIndex() >= 0)
                l->setText(rg->Items().value(rg->ItemIndex()));
            if (MainTable && MainTable->Active())
                AtualizaGridCampos();
        };
    }
    // The bills-and-taxes choices switch which boxes take typing.
    for (const PaginaArrecadacao& p : paginasArrecadacao())
        if (auto* rg = findChild<dataaware::TRadioGroup*>(QString::fromLatin1(p.escolha)))
            rg->OnClick = [this, rg](QObject*) {
                // Index 0 gives mode "B"; any other index, no choice included, gives "L".
                // blocoArrecadacaoExit is stricter and works only on index 1.
                if (MainTable && MainTable->Active())
                    AlternaModoEntrada(rg->ItemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
            };
    // The FGTS flag: a new row paying FGTS is a type-2 contributor; the page follows the flag.
    for (const char* c : {"ckPagFGTSBB", "ckPagFGTSReal", "CkBPgtoFGTSSicoob", "cxDBCheckBox1", "cxDBCheckBox2"})
        if (auto* k = findChild<dataaware::TDBCheckBox*>(QString::fromLatin1(c)))
            k->OnClick = [this](QObject*) {
                db::Query* m = modalidade();
                // The click may come while the row is merely shown; without this test the code
                // below would try to write to a row that isn't in edit.
                if (!editando(m))
                    return;
                // Limited to dsInsert so that ticking the flag on an existing row doesn't
                // overwrite its stored contributor type. The page is set up again in either case,
                // since it depends on the flag being on or off.
                if (m->State() == db::dsInsert && m->FieldByName(QStringLiteral("PAGAMENTO_FGTS"))->AsFloat() == 1)
                    m->FieldByName(QStringLiteral("TIPO_CONTRIBUINTE"))->SetAsInteger(2);
                ConfiguraPaginaBanco();
            };
    // The older Bradesco DOC: the purpose group of the kind of DOC, and its defaults.
    auto* tipoDoc = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("VuvoduRadioGroup2"));
    auto* finalidade = findChild<QWidget*>(QStringLiteral("VuvoduRadioGroup3"));
    auto* finalidadeTitulo = findChild<QWidget*>(QStringLiteral("VuvoduRadioGroup4"));
    // The handlers below use these widgets without testing them, so they are bound only when all
    // three exist.
    if (tipoDoc && finalidade && finalidadeTitulo) {
        tipoDoc->OnClick = [tipoDoc, finalidade, finalidadeTitulo](QObject*) {
            // Exactly one of the two purpose groups is visible after a click: VuvoduRadioGroup4
            // for "D", VuvoduRadioGroup3 for any other value. The exit handler relies on this to
            // choose where the focus goes.
            const bool mesma = tipoDoc->Value() == QLatin1String("D");
            finalidade->setVisible(!mesma);
            finalidadeTitulo->setVisible(mesma);
        };
        tipoDoc->OnExit = [this, finalidade, finalidadeTitulo](QObject*) {
            db::Query* m = modalidade();
            db::Field* f = m->FieldByName(QStringLiteral("FINALIDADE_DOC"));
            // The default goes only into an empty purpose, so a choice already made is neither
            // overwritten nor has the focus pulled to it.
            if (!f->IsNull() || !editando(m))
                return;
            f->SetAsString(QStringLiteral("1"));
            (finalidade->isVisible() ? finalidade : finalidadeTitulo)->setFocus();
        };
        if (auto* g = dynamic_cast<dataaware::ControlEvents*>(finalidade))
            g->OnExit = [this](QObject*) {
                db::Query* m = modalidade();
                db::Field* f = m->FieldByName(QStringLiteral("TIPO_CONTA"));
                const QString v = f->AsString();
                if (!editando(m) || !(f->IsNull() || v == QLatin1String("1") || v == QLatin1String("2")))
                    return;
                f->SetAsString(QStringLiteral("01"));
                if (QWidget* w = findChild<QWidget*>(QStringLiteral("VuvoduDBRadioGroup1")))
                    w->setFocus();
            };
    }
    for (const char* c : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        if (auto* g = findChild<dataaware::TDBRadioGroup*>(QString::fromLatin1(c))) {
            auto anterior = g->OnClick;
            g->OnClick = [this, anterior](QObject* s) {
                if (anterior)
                    anterior(s);
                rgpBanrisulCamaraCompensacaoClick(s);
            };
        }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(QObject*)
{
    auto* camara = findChild<dataaware::TDBRadioGroup*>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    db::Query* m = modalidade();
    // Index 2 is the Pix item of the group, so the order of its items matters to this handler.
    const bool pix = camara && camara->ItemIndex() == 2;
    // While the group is disabled the Pix boxes keep their present state. The checks on the row
    // further down run all the same.
    if (camara && camara->isEnabled()) {
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(c)))
                w->setEnabled(pix);
        if (QWidget* w = findChild<QWidget*>(QStringLiteral("edt_Banrisul_chave_pix")))
            frame::AlteraEdicao(w, pix);
    }
    // "45" is the payment form for which a Pix key is kept. With any other form, key and key type
    // are cleared from a row in edit, whichever clearing house was clicked.
    const bool pixPorChave = m->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString() == QLatin1String("45");
    if (!pixPorChave && editando(m)) {
        m->FieldByName(QStringLiteral("CHAVE_PIX"))->Clear();
        m->FieldByName(QStringLiteral("TIPO_CHAVE"))->Clear();
    }
    // The refusal comes after the clearing, so a Pix choice turned down here leaves no key behind
    // in the row being edited.
    if (pix && !pixPorChave) {
        ui::MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                       QStringLiteral(".:: Opção Não Disponível ::."), ui::MB_ICONINFORMATION);
        ui::Abort();
    }
}

// Closes the port, reads the parameters of this company and station, applies them and opens the
// port again. The order matters: the new settings are applied to a closed port, and the query must
// be closed before it can run with new parameter values.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar()
{
    try {
        if (ComPortLeitor->Connected())
            ComPortLeitor->Close();
        Q_ParametroPerifericos->Close();
        Q_ParametroPerifericos->ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(frame::EmpresaAtual().toInt());
        Q_ParametroPerifericos->ParamByName(QStringLiteral("estacao"))->SetAsString(frame::NomeEstacao().toUpper());
        Q_ParametroPerifericos->Open();
        // A station without a parameter row has no reader set up: the port stays closed and no
        // message appears.
        if (Q_ParametroPerifericos->IsEmpty())
            return;
        const auto coluna = [this](const char* nome) {
            return Q_ParametroPerifericos->FieldByName(QString::fromLatin1(nome))->Value();
        };
        serial::applyPortParameters(*ComPortLeitor,
                                    {coluna("PORTA_LEITOR").toString(), coluna("BITS_SEGUNDOS_LEITOR"),
                                     coluna("BITS_DADOS_LEITOR"), coluna("BITS_PARADA_LEITOR"),
                                     coluna("PARIDADE_LEITOR").toString(), coluna("CONTROLE_FLUXO_LEITOR").toString()});
        // Without a start string, a packet is bounded by the CR LF at its end alone, so the reader
        // has to send that after each code.
        ComDataPacketLeitor->StartString.clear();
        ComDataPacketLeitor->StopString = QStringLiteral("\r\n");
        ComPortLeitor->Open();
    } catch (const std::exception&) {
        // A reader that can't be opened is reported but doesn't stop the form; codes can still be
        // typed.
        erro(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no "
                            "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(QObject*)
{
    try {
        if (ComPortLeitor->Connected())
            ComPortLeitor->Close();
        ComPortLeitor->ShowSetupDialog();
        // The dialog may leave the port open or closed; it is opened here only in the second case.
        if (!ComPortLeitor->Connected())
            ComPortLeitor->Open();
    } catch (const std::exception&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& Str)
{
    const QString texto = TextoPacoteLeitor(Str);
    if (!MainTable)
        return;
    // The target box depends on the row's bank and payment form and on the pagfor layout, not on
    // the box that has the focus.
    const QString caixa =
        CaixaLeitorCodBar(int(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat()),
                          MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString(), leiaute_pagfor);
    // An empty name is kept away from findChild, which could otherwise match a widget that isn't
    // the wanted one. It then ends in the same message as a box that doesn't exist.
    auto* e = caixa.isEmpty() ? nullptr : findChild<QLineEdit*>(caixa);
    if (!e) {
        erro(QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!"));
        return;
    }
    // Only fills the box. Checking and cutting the code remain tied to Enter or to leaving the
    // box.
    e->setText(texto);
}

// Also called by codigoBoletoExit with key 13 to imitate Enter. The box must exist, since the
// pointer isn't tested; the bindings in ligaCodigos ensure that by taking names only from boxes
// they found.
void TF_Titulo_Pagar_Detalhe_Modalidade::codigoBoletoKeyDown(const QString& caixa, ui::Word key)
{
    if (key != 13)
        return;
    auto* e = findChild<dataaware::TEdit*>(caixa);
    // In this one box a text of blanks counts as empty. In the others blanks are taken as content
    // and go on to SetarCodBarraBoleto. A lone "!" counts as no code in both places.
    const bool apara = caixa == QLatin1String("edtCodBarCtb");
    const QString t = apara ? e->text().trimmed() : e->text();
    if (!t.isEmpty() && t != QLatin1String("!"))
        SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::codigoBoletoExit(const QString& caixa)
{
    CaixaCodigoBoleto c;
    // Copies the settings of the box that was left. If no entry matched, c would stay at its
    // defaults, with an empty bank box name, and the bank test below would be skipped.
    for (const CaixaCodigoBoleto& x : CaixasCodigoBoleto())
        if (x.caixa == caixa)
            c = x;
    auto* e = findChild<dataaware::TEdit*>(caixa);
    db::Query* m = modalidade();
    if (!c.caixaBanco.isEmpty()) {
        auto* banco = findChild<QLineEdit*>(c.caixaBanco);
        // A typed code needs the supplier's bank first. The focus moves to the bank box before the
        // abort, so the user lands where the missing value goes.
        if (banco && banco->text().trimmed().isEmpty() && !e->text().trimmed().isEmpty()) {
            ui::MessageBox(MensagemBancoFornecedorVazio(), QStringLiteral(".:: Advertência ::."), ui::MB_ICONWARNING);
            banco->setFocus();
            ui::Abort();
        }
    }
    auto* rg = findChild<dataaware::TRadioGroup*>(c.escolha);
    // Index 1 means that the digitable line was typed; otherwise the text is taken as the bar code
    // itself.
    const bool linha = rg && rg->ItemIndex() == 1;
    // The code is checked only for the payment forms listed for this box, and an empty box can be
    // left freely.
    if (c.codigos.contains(m->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString()) && !e->text().isEmpty()) {
        const QString recusa = VerificaCodigoBoleto(e->text(), linha);
        if (!recusa.isEmpty()) {
            erro(recusa);
            e->setFocus();
            ui::Abort();
        }
        // Relies on the abort above ending the handler, so a refused code is never stored. The
        // field receives the bar-code form either way: a digitable line is converted first, a bar
        // code is kept as typed.
        if (c.guardaCodigo && editando(m))
            m->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                ->SetAsString(linha ? CodigoBarrasDaLinha(e->text()) : e->text());
    }
    // Leaving the box cuts a digitable line into the row's fields without Enter. A bar code is cut
    // only by Enter. This comes after the check so that a refused line isn't cut.
    if (linha)
        codigoBoletoKeyDown(caixa, 13);
}

// Cuts the typed code into fields of the row, following a layout read from the database. The box
// comes from the row's bank, so a call for one box works on the box of the current bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    db::Query* m = modalidade();
    const auto c = CaixaCodigoDoBanco(int(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsFloat()),
                                      leiaute_pagfor);
    if (!c)
        return;
    auto* e = findChild<dataaware::TEdit*>(c->caixa);
    auto* rg = findChild<dataaware::TRadioGroup*>(c->escolha);
    if (!e || !rg || e->text().isEmpty() || e->text() == QLatin1String("!"))
        return;
    // Set up after the early returns: the grid is refreshed on every way out from here, including
    // a refusal, but not when there was nothing to cut.
    const auto grade = qScopeGuard([this] { AtualizaGridCampos(); });
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({sqlLeiauteBoleto()});
    q.ParamByName(QStringLiteral("Id_Tipo_CodBar"))->SetAsFloat(m->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsFloat());
    // The index of the layout choice is itself the layout type, 0 or 1, so reordering the items of
    // the group would fetch the wrong layout.
    q.ParamByName(QStringLiteral("Tipo"))->SetAsFloat(rg->ItemIndex());
    q.Open();
    std::vector<PecaLeiaute> pecas;
    // Each layout row describes one piece of the code: the field it fills, its position and its
    // length. Field names are put in upper case before they are matched.
    for (q.First(); !q.Eof(); q.Next())
        pecas.push_back({q.FieldByName(QStringLiteral("NOME_CAMPO"))->AsString().toUpper(),
                         int(q.FieldByName(QStringLiteral("POSICAO"))->AsFloat()),
                         int(q.FieldByName(QStringLiteral("TAMANHO"))->AsFloat())});
    RegistroDataSet r(*m);
    // The callback reports whether a target field is of a floating-point type, so the cutting code
    // can ask about the row's columns without depending on the dataset.
    const QString recusa = CortaCodigoBoleto(r, e->text(), pecas, [m](const QString& campo) {
        return db::isFloatType(m->FieldByName(campo)->DataType());
    });
    if (!recusa.isEmpty()) {
        erro(recusa);
        ui::Abort();
    }
}

// Works from the stored field, not from the text of the box. That is why blocoArrecadacaoExit can
// call it directly after writing a code rebuilt from the blocks.
void TF_Titulo_Pagar_Detalhe_Modalidade::codigoArrecadacaoExit(int banco)
{
    const PaginaArrecadacao* p = paginaArrecadacao(banco);
    db::Query* m = modalidade();
    const QString codigo = m->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->AsString();
    if (!p || codigo.isEmpty())
        return;
    TCodBarFEBRABAN cb;
    // The title's issue date goes in along with the code as the reference for taking it apart; the
    // parts come back in cb, and a non-empty text means refusal.
    const QString recusa =
        DecompoeCodigoBarrasArrecadacao(codigo, titulo()->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date(), cb);
    if (!recusa.isEmpty()) {
        erro(recusa);
        ui::Abort();
    }
    RegistroDataSet r(*m);
    GravaCodigoArrecadacao(r, cb, banco == 33);
    // A due date found in the code is locked against typing. When the code has none the box is
    // opened again, so the lock of an earlier code doesn't linger.
    if (auto* v = findChild<dataaware::TDBEdit*>(QString::fromLatin1(p->vencimento)))
        v->SetReadOnly(cb.DataVencimento.isValid());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::blocoArrecadacaoExit(int banco, int bloco)
{
    const PaginaArrecadacao* p = paginaArrecadacao(banco);
    auto* rg = p ? findChild<dataaware::TRadioGroup*>(QString::fromLatin1(p->escolha)) : nullptr;
    // The blocks count only while the digitable line is the chosen form; with the bar code chosen,
    // leaving a block does nothing.
    if (!rg || rg->ItemIndex() != 1)
        return;
    db::Query* m = modalidade();
    // All four blocks are read again from the row at each exit, since the check gets the whole
    // line as well as the block just left.
    std::array<QString, 4> blocos;
    for (int i = 0; i < 4; ++i)
        blocos[size_t(i)] = m->FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1))->AsString();
    // Blocks are numbered from 1 in the widget and field names but from 0 in the array: leaving
    // block 2 passes index 1. The last argument is true for banks 637 and 41 only.
    const VerificacaoBloco v = VerificaBlocoLinhaDigitavel(blocos, bloco - 1, banco == 637 || banco == 41);
    // Both errors and warnings stop the exit; they differ only in the icon shown. The check also
    // says where the focus should go: the bar-code box, the first block or the block just left.
    if (!v.mensagem.isEmpty()) {
        ui::MessageDlg(v.mensagem, v.erro ? ui::mtError : ui::mtWarning, {ui::mbOK});
        const QString foco = v.foco == VerificacaoBloco::Foco::CodigoBarras ? QString::fromLatin1(p->codigo)
                             : v.foco == VerificacaoBloco::Foco::Bloco1      ? nomeBloco(*p, 1)
                                                                             : nomeBloco(*p, bloco);
        if (QWidget* w = findChild<QWidget*>(foco))
            w->setFocus();
        ui::Abort();
    }
    // A code comes back only when the check could supply one. It is then stored and handled as if
    // the bar code had been entered, which also sets the due-date lock.
    if (!v.codigoBarras.isEmpty()) {
        m->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->SetAsString(v.codigoBarras);
        codigoArrecadacaoExit(banco);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoChavePixChange(const QString& escolha, const QString& chave, bool esvazia)
{
    auto* g = findChild<dataaware::TDBRadioGroup*>(escolha);
    QWidget* w = findChild<QWidget*>(chave);
    if (!g || !w)
        return;
    // The longest key allowed depends on its type. A line edit has a limit of its own; the memo,
    // built on a plain text editor, gets it as a property set by name.
    const int n = TamanhoChavePix(g->Value());
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setMaxLength(n);
    else if (auto* mm = qobject_cast<dataaware::TDBMemo*>(w))
        mm->setProperty("MaxLength", n);
    db::Query* m = modalidade();
    // Without the edit test, a change of type outside editing would try to clear the key of a row
    // that is only being shown.
    if (esvazia && editando(m))
        m->FieldByName(QStringLiteral("CHAVE_PIX"))->Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::chavePixKeyPress(const QString& escolha, QChar& tecla)
{
    auto* g = findChild<dataaware::TDBRadioGroup*>(escolha);
    if (!g || tecla.isNull())
        return;
    const QString tipo = g->Value();
    QWidget* w = nullptr;
    // The handler knows only the choice group, so the key box is found through the table. If none
    // is found, w stays null and the text is read as empty.
    for (const PaginaPix& p : kPix)
        if (escolha == QLatin1String(p.escolha))
            w = findChild<QWidget*>(QString::fromLatin1(p.chave));
    const QString texto = textoDe(w);
    const auto depois = TeclaChavePix(tipo, texto, tecla);
    if (!depois) {
        // A null character tells the control to drop the key, so the box stays as it was.
        tecla = QChar();
        return;
    }
    // The first phone digit gets the country code in front; the key follows it.
    if (tecla != QChar(8) && *depois != texto + tecla)
        defineTexto(w, depois->chopped(1));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::chavePixExit(const QString& escolha, const QString& chave)
{
    auto* g = findChild<dataaware::TDBRadioGroup*>(escolha);
    db::Query* m = modalidade();
    if (!g || !m->Active())
        return;
    db::Field* f = m->FieldByName(QStringLiteral("CHAVE_PIX"));
    QString t = f->AsString();
    // The check works on t and may change it, for instance in letter case, so the field is
    // compared with t afterwards.
    const QString recusa = VerificaChavePix(g->Value(), t);
    if (!recusa.isEmpty()) {
        erro(recusa);
        if (QWidget* w = findChild<QWidget*>(chave))
            w->setFocus();
        ui::Abort();
    }
    // Written back only if the check altered the key and the row is in edit; an unchanged key
    // causes no write.
    if (t != f->AsString() && editando(m))
        f->SetAsString(t);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject*)
{
    if (ui::MessageBox(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                      "cadastro do fornecedor?"),
                       windowTitle(), ui::MB_ICONINFORMATION | ui::MB_YESNO)
        != ui::IDYES)
        return;
    // Shared by both failure paths. The abort ends the click, so the result message at the bottom
    // isn't reached after a failure.
    const auto falha = [this] {
        ui::MessageBox(QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"), windowTitle(),
                       ui::MB_ICONWARNING);
        ui::Abort();
    };
    // Declared outside the try block because the closing message is built from it.
    AtualizacaoFornecedor a;
    try {
        db::Query* m = modalidade();
        RegistroDataSet r(*m);
        // The key check upper-cases the key of the row only while it is edited.
        if (!editando(m)) {
            // Outside editing the update works on a copy in memory, so a changed key needn't be
            // written to a row that can't take it. The list must name each column the update reads
            // from the record; a new one has to be added here too.
            RegistroMapa copia;
            for (const char* c : {"CODIGO_BANCO_MODALIDADE", "MODALIDADE_PAGAMENTO", "TIPO_CHAVE", "CHAVE_PIX",
                                  "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                  "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
                copia.define(QString::fromLatin1(c), r.valor(QString::fromLatin1(c)));
            a = AtualizaFornecedorModalidade(frame::Data_Base(), copia,
                                             titulo()->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat());
        } else {
            a = AtualizaFornecedorModalidade(frame::Data_Base(), r,
                                             titulo()->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat());
        }
    } catch (const RecusaChavePix& e) {
        // A refused Pix key shows its own message first.
        erro(QString::fromUtf8(e.what()));
        falha();
    } catch (const std::exception&) {
        falha();
    }
    // An empty text means there is nothing to report, and the click then ends without a message.
    const QString msg = MensagemAtualizacaoFornecedor(a);
    if (!msg.isEmpty())
        ui::MessageBox(msg, windowTitle(), ui::MB_ICONWARNING);
}

} // namespace talvo::finance::payables
