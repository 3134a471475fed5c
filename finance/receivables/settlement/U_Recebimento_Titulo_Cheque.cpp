/*
 * Receives cheques in payment of a settlement's titles. One window lists titles and cheques and
 * opens an editor for either; the cheque editor can also be filled from a serial cheque reader.
 * Both classes work on the settlement's own queries, so grids, editors and totals share the same
 * current rows, and summing them moves those rows. The list window must set operacao, and for a
 * new cheque mostra_valor, before the cheque editor opens, because the editor fills its defaults
 * from them. OK requires equal totals, writes the receipts of a new entry and then presses the
 * settlement's execute button; Cancel rolls back and deletes the listed cheques.
 */
#include "finance/receivables/settlement/ComponentesLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include "finance/receivables/settlement/LeitorCheque.h"
#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

// Both pointers are set in the cheque window's constructor and cleared in its destructor, there
// only if they still point at its own objects.
TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;
TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace {

using liquidacao::cor;
using liquidacao::rotulo;
using liquidacao::edit;
using liquidacao::texto;
using liquidacao::dataEdit;
using liquidacao::pesquisa;

// Adds up one column over the whole query: rows of 100 and 50 give 150, a closed query gives 0.
// The walk ends on the first row, not on the row that was current, so callers must read what they
// need from the current row beforehand.
double soma(db::Query* q, const char* campo)
{
    double total = 0;
    if (!q->Active())
        return 0;
    // Keeps the bound grids and fields from following the walk row by row.
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        total += q->FieldByName(QString::fromLatin1(campo))->AsFloat();
    q->First();
    q->EnableControls();
    return total;
}

// True while the row is open for writing. Handlers test it so that merely passing through a field
// does not write to a browsed row.
bool editando(db::DataSet* d)
{
    return d->State() == db::dsEdit || d->State() == db::dsInsert;
}

} // namespace

// ---- the cheque detail ----

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo* liquidacao,
                                                                           TF_Recebimento_Titulo_Cheque* cheques)
    : framework::TF_DetailGrid2(cheques), liquidacao_(liquidacao), cheques_(cheques)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    SetCaption(QStringLiteral("Detalhe Recebimento Cheque"));
    // This is the source behind the cheque grid too, so the editor works on the row selected
    // there.
    dataaware::DataSource* ds = liquidacao->DS_Cheque_Pre;
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto botao = [corpo](const char* nome) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), corpo);
    };
    DBEdit1 = edit(corpo, "DBEdit1", ds, "CODIGO_BANCO");
    b_banco = botao("b_banco");
    DBText1 = texto(corpo, "DBText1", ds, "BANCO");
    DBEdit7 = edit(corpo, "DBEdit7", ds, "CODIGO_AGENCIA");
    DBEdit2 = edit(corpo, "DBEdit2", ds, "NUMERO_CONTA");
    DBEdit12 = edit(corpo, "DBEdit12", ds, "CODIGO_ESPECIE");
    B_Especie = botao("B_Especie");
    DBText15 = texto(corpo, "DBText15", ds, "DESCRICAO_ESPECIE");
    DBEdit3 = edit(corpo, "DBEdit3", ds, "NUMERO_CHEQUE");
    DBEdit4 = edit(corpo, "DBEdit4", ds, "CODIGO_BARRA");
    B_CodigoBarra = botao("B_CodigoBarra");
    DBDateEdit1 = dataEdit(corpo, "DBDateEdit1", ds, "VENCIMENTO_ORIGINAL");
    DBDateEdit2 = dataEdit(corpo, "DBDateEdit2", ds, "VENCIMENTO");
    DBEdit5 = edit(corpo, "DBEdit5", ds, "PORTADOR");
    DBEdit9 = edit(corpo, "DBEdit9", ds, "VALOR");
    DBText2 = texto(corpo, "DBText2", ds, "CODIGO_CLIENTE");
    Label11 = new QLabel(corpo);
    Label11->setObjectName(QStringLiteral("Label11"));
    // The caption is provisional; FormShow chooses it from the configuration.
    Label6 = new QLabel(QStringLiteral("Empenho"), corpo);
    Label6->setObjectName(QStringLiteral("Label6"));
    DBText3 = texto(corpo, "DBText3", ds, "CODIGO_EMPENHO");
    DBText4 = texto(corpo, "DBText4", ds, "EMPENHO");
    // Puts a caption in column 0 and its fields side by side in column 1; the stretch at the end
    // keeps them to the left.
    auto linha = [&](int l, QWidget* rotuloW, std::initializer_list<QWidget*> ws) {
        g->addWidget(rotuloW, l, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, l, 1);
    };
    linha(0, new QLabel(QStringLiteral("Banco"), corpo), {DBEdit1, b_banco, DBText1});
    linha(1, new QLabel(QStringLiteral("Agência"), corpo), {DBEdit7});
    linha(2, new QLabel(QStringLiteral("Conta"), corpo), {DBEdit2});
    linha(3, new QLabel(QStringLiteral("Espécie"), corpo), {DBEdit12, B_Especie, DBText15});
    linha(4, new QLabel(QStringLiteral("Cheque"), corpo), {DBEdit3});
    linha(5, new QLabel(QStringLiteral("Código Barra"), corpo), {DBEdit4, B_CodigoBarra});
    linha(6, new QLabel(QStringLiteral("Vencimento Original"), corpo), {DBDateEdit1});
    linha(7, new QLabel(QStringLiteral("Vencimento"), corpo), {DBDateEdit2});
    linha(8, new QLabel(QStringLiteral("Portador"), corpo), {DBEdit5});
    linha(9, new QLabel(QStringLiteral("Valor"), corpo), {DBEdit9});
    linha(10, new QLabel(QStringLiteral("Cliente"), corpo), {DBText2, Label11});
    linha(11, Label6, {DBText3, DBText4});
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit1;

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit12->OnExit = [this](QObject*) { DBEdit12Exit(); };
    DBDateEdit1->OnExit = [this](QObject*) { DBDateEdit1Exit(); };
    DBDateEdit2->OnExit = [this](QObject*) { DBDateEdit2Exit(); };
    b_banco->OnClick = [this](QObject*) { b_bancoClick(); };
    B_Especie->OnClick = [this](QObject*) { B_EspecieClick(); };
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    B_CodigoBarra->OnClick = [this](QObject*) { B_CodigoBarraClick(); };
    // F3 follows the button, so it does nothing while the reader mode keeps the bank closed.
    DBEdit1->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3 && b_banco->isEnabled())
            b_banco->Click();
    };
    DBEdit12->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3 && B_Especie->isEnabled())
            B_Especie->Click();
    };

    // The reader as the window was designed: COM2 at 2400 baud, 7 data bits, no parity,
    // one stop bit, no flow control; the station's row changes it at every show.
    ComPort = new serial::TComPort(this);
    ComPort->setObjectName(QStringLiteral("ComPort"));
    ComPort->Port = QStringLiteral("COM2");
    ComPort->BaudRate = serial::br2400;
    ComPort->DataBits = serial::dbSeven;
    ComPort->Parity.Bits = serial::prNone;
    ComPort->StopBits = serial::sbOneStopBit;
    ComPort->FlowControl.setFlowControl(serial::fcNone);
    ComDataPacket1 = new serial::TComDataPacket(this);
    ComDataPacket1->setObjectName(QStringLiteral("ComDataPacket1"));
    ComDataPacket1->setComPort(ComPort);
    // The packet component cuts the incoming characters into frames between these two strings, and
    // OnPacket then receives the text of one frame. ConfiguraLeitor sets them again before it
    // opens the port.
    ComDataPacket1->StartString = liquidacao::InicioPacote();
    ComDataPacket1->StopString = liquidacao::FimPacote();
    ComDataPacket1->OnPacket = [this](QObject*, const QString& texto) { ComDataPacket1Packet(texto); };
    B_Porta = new dataaware::TSpeedButton(QStringLiteral("B_Porta"), QStringLiteral("Configurar"), QString(), ToolBar1);
    ToolBar1->insertBefore(B_Porta, B_Sair);
    B_Porta->OnClick = [this](QObject*) { B_PortaClick(); };
    ComLed1 = new serial::TComLed(ToolBar1);
    ComLed1->setObjectName(QStringLiteral("ComLed1"));
    ComLed1->Kind = serial::lkBlueLight;
    ComLed1->setComPort(ComPort);
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
    ToolBar1->insertBefore(ComLed1, B_Sair);
    // The hint hangs on the port's own events, so it is right whether ConfiguraLeitor or
    // B_PortaClick opened or closed the port.
    ComPort->OnAfterOpen = [this](QObject*) { ComLed1->setToolTip(QStringLiteral("Leitor Ativado")); };
    ComPort->OnAfterClose = [this](QObject*) { ComLed1->setToolTip(QStringLiteral("Leitor Desativado")); };
    Q_ParametroPerifericos = new db::Query(this);
    Q_ParametroPerifericos->setObjectName(QStringLiteral("Q_ParametroPerifericos"));
    Q_ParametroPerifericos->SetDatabase(&frame::Data_Base());
    // The settings are looked up by company and station, so two workstations can use different
    // readers. ConfiguraLeitor supplies both parameters.
    Q_ParametroPerifericos->SQL().setLines({QStringLiteral("SELECT /*PRG #6018 */ * FROM talvo_pcp.parametro_balanca"),
                                            QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"),
                                            QStringLiteral("   AND estacao        = :estacao")});
    resize(520, 420);
}

// The query belongs to the settlement; the editor and the cheque list move the same cursor.
db::Query* TF_Recebimento_Titulo_Cheque_Detalhe::cheque() const
{
    return liquidacao_->Q_Cheque_Pre;
}

// Prepares the editor in three steps: defaults for a new cheque, the rule on one cheque for
// several titles, then typed or reader input. The second step can close the window again, so what
// follows it must not be needed for clean-up.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(QObject* Sender)
{
    // A missing or non-numeric setting converts to 0 and gives the first caption.
    Label6->setText(frame::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 0
                        ? QStringLiteral("Empenho")
                        : QStringLiteral("Conta Contábil"));
    db::Query* c = cheque();
    db::Query* titulos = liquidacao_->Q_Recebimento_Titulo;
    // Applies to a new cheque alone. Client and CODIGO_EMPENHO come from the current title and are
    // read before soma moves the title query to its first row.
    if (cheques_->operacao == QLatin1String("N") && editando(c)) {
        c->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(titulos->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
        c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(titulos->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
        c->FieldByName(QStringLiteral("NUMERO_COBRANCA"))->SetAsInteger(0);
        // mostra_valor is set when the list was empty as the addition began, so the first cheque
        // proposes the whole net amount: titles of 100 and 50 propose 150. A cheque added from the
        // list to others already there gets no proposal.
        if (mostra_valor)
            c->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(soma(titulos, "VALOR_LIQUIDO"));
    }
    // The description is a field of the cheque row, so it is written just while the row is open
    // for writing.
    if (editando(c))
        c->FieldByName(QStringLiteral("EMPENHO"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_GER.Empenho"), QStringLiteral("descricao"),
                                               QStringLiteral("codigo_empenho"), QString(),
                                               c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value()));
    // The client's name goes to a plain label, so it can be filled in any state of the row.
    Label11->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.Cliente"), QStringLiteral("razao_social"),
                                             QStringLiteral("codigo_cliente"), QString(),
                                             c->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value())
                         .toString());
    // One cheque only for several titles.
    if (titulos->RecordCount() < 2 || liquidacao_->v_total_cheques_inserido < 1) {
        cheques_->SpeedButton1->SetEnabled(true);
        B_Novo->SetEnabled(true);
    } else if (c->State() == db::dsInsert) {
        // The inserted row is cancelled before closing, so no half-filled cheque stays in the
        // list. The return also skips the base FormShow.
        c->Cancel();
        cheques_->SpeedButton1->SetEnabled(false);
        Close();
        return;
    } else {
        B_Novo->SetEnabled(false);
    }
    // Kept in a member because DBEdit4Exit decides by it whether to decode the typed bar code.
    utiliza_leitor_cheque = frame::ValorConfiguracao(QStringLiteral("utiliza_leitor_cheque")).toInt();
    // These four are filled from the cheque line, so they are open for typing when no reader is
    // used and closed otherwise.
    const std::initializer_list<QWidget*> linha{DBEdit1, DBEdit7, DBEdit2, DBEdit3};
    if (utiliza_leitor_cheque != 1) {
        // Typed by hand: the bar code only comes from a reader.
        B_Porta->hide();
        ComLed1->hide();
        for (QWidget* w : linha)
            cor(w, true);
        b_banco->SetEnabled(true);
        cor(DBEdit4, false);
        B_CodigoBarra->SetEnabled(false);
        framework::TF_DetailGrid2::FormShow(Sender);
        return;
    }
    // The line gives bank, agency, account and cheque number.
    try {
        B_Porta->show();
        ComLed1->show();
        for (QWidget* w : linha)
            cor(w, false);
        b_banco->SetEnabled(false);
        // Tipo_Leitor is read in this call, so it must come before the test below. For "L" the bar
        // code field is open at once; for other values it stays closed and B_CodigoBarra opens it
        // on request.
        ConfiguraLeitor();
        const bool digitada = Tipo_Leitor == QLatin1String("L");
        cor(DBEdit4, digitada);
        B_CodigoBarra->SetEnabled(!digitada);
    } catch (const std::exception&) {
        // If the setup fails, the bar code can still be typed.
        cor(DBEdit4, true);
        B_CodigoBarra->SetEnabled(false);
    }
    framework::TF_DetailGrid2::FormShow(Sender);
    // Asked for after the base FormShow, so a focus set there does not override it.
    DBEdit4->setFocus(Qt::OtherFocusReason);
}

// Reads the station's row and opens the port for Tipo_Leitor "S". Without a row, or with another
// type, it returns and does not touch the port. Errors are reported here and not passed on, so the
// cheque window still opens.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    try {
        Q_ParametroPerifericos->Close();
        Q_ParametroPerifericos->ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(frame::EmpresaAtual().toInt());
        // The station name is compared in upper case, so the stored value must be in upper case as
        // well.
        Q_ParametroPerifericos->ParamByName(QStringLiteral("estacao"))->SetAsString(frame::NomeEstacao().toUpper());
        Q_ParametroPerifericos->Open();
        const bool temLinha = !Q_ParametroPerifericos->IsEmpty();
        Tipo_Leitor = temLinha ? Q_ParametroPerifericos->FieldByName(QStringLiteral("TIPO_LEITOR"))->AsString() : QString();
        if (!temLinha || Tipo_Leitor != QLatin1String("S"))
            return;
        // The port is closed while its parameters change and opened again at the end with the new
        // ones.
        if (ComPort->Connected())
            ComPort->Close();
        auto coluna = [this](const char* nome) { return Q_ParametroPerifericos->FieldByName(QString::fromLatin1(nome))->Value(); };
        // The six columns are passed by position: port, speed, data bits, stop bits, parity, flow
        // control.
        liquidacao::AplicaParametrosLeitor(*ComPort, {coluna("PORTA_LEITOR"), coluna("BITS_SEGUNDOS_LEITOR"),
                                                      coluna("BITS_DADOS_LEITOR"), coluna("BITS_PARADA_LEITOR"),
                                                      coluna("PARIDADE_LEITOR"), coluna("CONTROLE_FLUXO_LEITOR")});
        ComDataPacket1->StartString = liquidacao::InicioPacote();
        ComDataPacket1->StopString = liquidacao::FimPacote();
        ComPort->Open();
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\r"
                                      "Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" "
                                      "desta Tela!"),
                       ui::mtError, {ui::mbOK});
    }
}

// Turns one cheque line into the fields of the current row. It serves the reader's packets as well
// as DBEdit4Exit, which passes a typed code through the same path.
void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString& Str)
{
    // A frame read while another window is in front belongs to no cheque.
    if (!isActiveWindow())
        return;
    try {
        // The line is decoded in full before the first field is written, so a line that cannot be
        // decoded leaves the row as it was and ends in the message below.
        const liquidacao::LinhaCheque l = liquidacao::LeLinhaCheque(Str);
        db::Query* c = cheque();
        c->FieldByName(QStringLiteral("CODIGO_BANCO"))->SetAsString(l.banco);
        // Setting the code from here is not a field exit, so the bank name is looked up
        // explicitly.
        DBEdit1Exit();
        c->FieldByName(QStringLiteral("CODIGO_AGENCIA"))->SetAsString(l.agencia);
        c->FieldByName(QStringLiteral("NUMERO_CHEQUE"))->SetAsString(l.cheque);
        c->FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(l.conta);
        c->FieldByName(QStringLiteral("CODIGO_BARRA"))->SetAsString(l.barra);
        // The line has now supplied its values; the original due date is the next one to enter.
        if (DBDateEdit1->isEnabled())
            DBDateEdit1->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Erro na leitura do cheque!"), ui::mtError, {ui::mbOK});
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick()
{
    // The choices last until the next show reads the station's row again.
    try {
        // The dialog works on a closed port. Afterwards the port is opened unless the dialog has
        // already done so.
        if (ComPort->Connected())
            ComPort->Close();
        ComPort->ShowSetupDialog();
        if (!ComPort->Connected())
            ComPort->Open();
    } catch (const std::exception&) {
    }
}

// Opens the bar code field for typing when the reader does not deliver. It must be enabled before
// it can take the focus; DBEdit4Exit closes it again.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick()
{
    cor(DBEdit4, true);
    if (!DBEdit4->hasFocus()) {
        ExecutaOnExit();
        DBEdit4->setFocus(Qt::OtherFocusReason);
    }
}

// Decodes a typed bar code in reader mode, checks its length and closes the field where the button
// can reopen it.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit()
{
    db::Query* c = cheque();
    if (utiliza_leitor_cheque == 1 && !DBEdit4->isReadOnly())
        ComDataPacket1Packet(c->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString());
    // Read again, because decoding may have replaced the typed text with its own form of the code.
    const QString barra = c->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString();
    // The length is checked on a new cheque alone, and an empty code passes. With 29 characters
    // the message appears, the focus returns and Abort ends the handler, so the field stays open.
    if (c->State() == db::dsInsert && !barra.isEmpty() && barra.size() != 30) {
        ui::MessageDlg(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), ui::mtError, {ui::mbOK});
        DBEdit4->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    // While the button is disabled, as for Tipo_Leitor "L", the field must stay open, since
    // nothing else would reopen it.
    if (B_CodigoBarra->Enabled())
        cor(DBEdit4, false);
}

// Replaces the bank name with the one for the current code. The packet handler and the bank search
// call it directly after setting the code.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit()
{
    db::Query* c = cheque();
    if (!editando(c))
        return;
    c->FieldByName(QStringLiteral("BANCO"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("nome"),
                                           QStringLiteral("codigo_banco"), QString(),
                                           c->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value()));
}

// Same pattern for the species: the description follows the code, and B_EspecieClick calls it
// after a choice.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit()
{
    db::Query* c = cheque();
    if (!editando(c))
        return;
    c->FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("talvo_fin.especie_titulo"), QStringLiteral("Descricao"),
                                           QStringLiteral("Codigo_Especie"), QString(),
                                           c->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Value()));
}

// For a new cheque, checks the original due date and carries it over to VENCIMENTO. Today is
// accepted: on the 10th, the 9th is refused and the 10th passes. Leaving this field again copies
// the date again and replaces a VENCIMENTO entered in between; an existing cheque is not affected.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit()
{
    db::Query* c = cheque();
    if (c->State() != db::dsInsert)
        return;
    const QVariant v = c->FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL"))->Value();
    if (v.isNull())
        return;
    if (v.toDateTime().date() < QDate::currentDate()) {
        ui::MessageDlg(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), ui::mtError, {ui::mbOK});
        DBDateEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    c->FieldByName(QStringLiteral("VENCIMENTO"))->SetValue(v);
}

// Checks the effective due date in any state of the row, unlike the original date. It asks for a
// correction by message and focus but does not abort.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit()
{
    const QVariant v = cheque()->FieldByName(QStringLiteral("VENCIMENTO"))->Value();
    if (!v.isNull() && v.toDateTime().date() < QDate::currentDate()) {
        ui::MessageDlg(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), ui::mtError, {ui::mbOK});
        DBDateEdit2->setFocus(Qt::OtherFocusReason);
    }
}

// The search returns column 2, the code. The final true goes with the :wordsearch parameter in the
// statement; the species search has no such parameter and passes false.
void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick()
{
    const QVariant banco = pesquisa({QStringLiteral("SELECT nome \"Banco\", codigo_banco \"Código\""),
                                     QStringLiteral("  FROM TALVO_FIN.Banco"), QStringLiteral(" WHERE nome like :wordsearch")},
                                    {}, 2, true);
    if (banco.isNull())
        return;
    // The search can be opened on a cheque that is merely displayed, so the row is put into edit
    // before the code is set.
    db::Query* c = cheque();
    if (!editando(c))
        c->Edit();
    c->FieldByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
    DBEdit1Exit();
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick()
{
    const QVariant especie = pesquisa({QStringLiteral("SELECT descricao \"Descrição\", codigo_especie \"Código\""),
                                       QStringLiteral("  FROM talvo_fin.especie_titulo"),
                                       QStringLiteral(" ORDER BY descricao")},
                                      {}, 2, false);
    if (especie.isNull())
        return;
    db::Query* c = cheque();
    if (!editando(c))
        c->Edit();
    c->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->SetValue(especie);
    // Fills in the description, which setting the code from here does not do.
    DBEdit12Exit();
}

// The client name is a plain label that does not follow the row, so it is cleared once the base
// has saved.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(QObject* Sender)
{
    framework::TF_DetailGrid2::B_GravaClick(Sender);
    Label11->clear();
}

// operacao is set before the base starts the new row, so a window opened to change a cheque
// switches to adding.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(QObject* Sender)
{
    cheques_->operacao = QStringLiteral("N");
    framework::TF_DetailGrid2::B_NovoClick(Sender);
    Label11->clear();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormClose(QObject*, framework::TCloseAction&)
{
    // What was not saved is dropped by the editor base when the window returns.
}

// ---- the cheque window ----

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo* liquidacao)
    : framework::TFilter(liquidacao), liquidacao_(liquidacao)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    // Matches closeEvent, which refuses to close the window until OK or Cancel has allowed it.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    F_Recebimento_Titulo_Cheque = this;
    // Both editors are children of this window and are destroyed with it. SpeedButton1 does not
    // exist yet; the cheque editor's constructor merely stores the pointer to this window and
    // first uses the button in its FormShow.
    detalheTitulo_ = new TF_Recebimento_Titulo_Banco_Detalhe(liquidacao, this);
    F_Recebimento_Titulo_Banco_Detalhe = detalheTitulo_;
    detalheCheque_ = new TF_Recebimento_Titulo_Cheque_Detalhe(liquidacao, this);
    F_Recebimento_Titulo_Cheque_Detalhe = detalheCheque_;

    auto* conta = new QWidget(this);
    auto* gc = new QGridLayout(conta);
    Edit3 = new dataaware::TEdit(QStringLiteral("Edit3"), conta);
    b_conta = new dataaware::TSpeedButton(QStringLiteral("b_conta"), QStringLiteral("..."), QString(), conta);
    Label12 = rotulo(conta, "Label12");
    Label6 = rotulo(conta, "Label6");
    Label22 = rotulo(conta, "Label22");
    Label16 = rotulo(conta, "Label16");
    Label11 = rotulo(conta, "Label11");
    auto linha = [gc](int l, const QString& texto, std::initializer_list<QWidget*> ws) {
        gc->addWidget(new QLabel(texto), l, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        gc->addLayout(h, l, 1);
    };
    linha(0, QStringLiteral("Conta"), {Edit3, b_conta, Label12});
    linha(1, QStringLiteral("Banco"), {Label6, Label22});
    linha(2, QStringLiteral("Agência"), {Label16, Label11});
    formLayout()->addWidget(conta);

    Q_Sequence = new db::Query(this);
    Q_Sequence->setObjectName(QStringLiteral("Q_Sequence"));
    Q_Sequence->SetDatabase(&frame::Data_Base());
    Q_Sequence->SQL().setLines({QStringLiteral("select talvo_fin.sq_recebimento_titulo_cheque.nextval sequence"),
                                QStringLiteral("from dual")});
    // The net total is summed in the database, so it can be refreshed without moving the title
    // cursor. It has to be closed and opened again after a title changes.
    Q_Total = new db::Query(this);
    Q_Total->setObjectName(QStringLiteral("Q_Total"));
    Q_Total->SetDatabase(&frame::Data_Base());
    Q_Total->SQL().setLines({QStringLiteral("SELECT SUM(VALOR_LIQUIDO) VALOR_LIQUIDO"), QStringLiteral("  FROM WORK_RECEBIMENTO")});
    // The format is set on the field after each opening, when the column is there to receive it.
    Q_Total->AfterOpen = [this](db::DataSet&) {
        Q_Total->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Total = new dataaware::DataSource(this);
    DS_Total->SetDataSet(Q_Total);

    auto* titulos = new QGroupBox(QStringLiteral("Títulos"), this);
    auto* vt = new QVBoxLayout(titulos);
    DBGrid1 = new dataaware::TDBGrid(titulos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(liquidacao->DS_Recebimento_Titulo);
    // The grids just display; changes go through the two editors, which apply the account and date
    // rules.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({{QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor")},
                         {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos")},
                         {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos")},
                         {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")}});
    vt->addWidget(DBGrid1, 1);
    auto* ht = new QHBoxLayout;
    DBText1 = new dataaware::TDBText(QStringLiteral("DBText1"), titulos);
    DBText1->SetDataSource(DS_Total);
    DBText1->SetDataField(QStringLiteral("VALOR_LIQUIDO"));
    b_modifica = new dataaware::TSpeedButton(QStringLiteral("b_modifica"), QStringLiteral("Modifica"), QString(), titulos);
    b_exclui = new dataaware::TSpeedButton(QStringLiteral("b_exclui"), QStringLiteral("Exclui"), QString(), titulos);
    ht->addWidget(DBText1);
    ht->addStretch(1);
    ht->addWidget(b_modifica);
    ht->addWidget(b_exclui);
    vt->addLayout(ht);
    formLayout()->addWidget(titulos, 1);

    auto* cheques = new QGroupBox(QStringLiteral("Cheques"), this);
    auto* vc = new QVBoxLayout(cheques);
    DBGrid2 = new dataaware::TDBGrid(cheques);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(liquidacao->DS_Cheque_Pre);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetColumns({{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco")},
                         {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("Agência")},
                         {QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta")},
                         {QStringLiteral("NUMERO_CHEQUE"), QStringLiteral("Cheque")},
                         {QStringLiteral("CLIENTE"), QStringLiteral("Sacado")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    vc->addWidget(DBGrid2, 1);
    auto* hc = new QHBoxLayout;
    lbTotalCheque = new QLabel(QStringLiteral("0.00"), cheques);
    lbTotalCheque->setObjectName(QStringLiteral("lbTotalCheque"));
    SpeedButton1 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Adiciona"), QString(), cheques);
    SpeedButton2 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Modifica"), QString(), cheques);
    SpeedButton3 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton3"), QStringLiteral("Exclui"), QString(), cheques);
    hc->addWidget(lbTotalCheque);
    hc->addStretch(1);
    hc->addWidget(SpeedButton1);
    hc->addWidget(SpeedButton2);
    hc->addWidget(SpeedButton3);
    vc->addLayout(hc);
    formLayout()->addWidget(cheques, 1);

    // Wraps a handler so that it runs inside ui::guarded. The function is captured by value
    // because the click comes long after this constructor has ended.
    auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };
    Edit3->OnExit = guarda([this] { Edit3Exit(Edit3); });
    Edit3->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3 && b_conta->isEnabled())
            b_conta->Click();
    };
    b_conta->OnClick = guarda([this] { b_contaClick(); });
    SpeedButton1->OnClick = guarda([this] { SpeedButton1Click(); });
    SpeedButton2->OnClick = guarda([this] { SpeedButton2Click(); });
    SpeedButton3->OnClick = guarda([this] { SpeedButton3Click(); });
    b_modifica->OnClick = guarda([this] { b_modificaClick(); });
    b_exclui->OnClick = guarda([this] { b_excluiClick(); });
    // A double click presses the button instead of calling the method, so it takes the same
    // guarded path.
    DBGrid1->OnDblClick = [this](QObject*) { b_modifica->Click(); };
    DBGrid2->OnDblClick = [this](QObject*) { SpeedButton2->Click(); };
    resize(640, 600);
}

// The comparisons leave a pointer alone if another window has replaced it. The editors themselves
// are released as children by the base destructor.
TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque()
{
    if (F_Recebimento_Titulo_Banco_Detalhe == detalheTitulo_)
        F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    if (F_Recebimento_Titulo_Cheque_Detalhe == detalheCheque_)
        F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
    if (F_Recebimento_Titulo_Cheque == this)
        F_Recebimento_Titulo_Cheque = nullptr;
}

// Permission to close is withdrawn at each show, so an earlier OK does not carry over. Spontaneous
// events, such as restoring a minimised window, do not run FormShow again, which would overwrite
// the account the user chose.
void TF_Recebimento_Titulo_Cheque::showEvent(QShowEvent* event)
{
    podeFechar_ = false;
    framework::TFilter::showEvent(event);
    if (!event->spontaneous())
        ui::guarded(this, [this] { FormShow(); });
}

void TF_Recebimento_Titulo_Cheque::closeEvent(QCloseEvent* event)
{
    // Only OK and Cancel close the window.
    if (!podeFechar_) {
        // An ignored close event leaves the window open, whatever caused it.
        event->ignore();
        return;
    }
    framework::TFilter::closeEvent(event);
}

void TF_Recebimento_Titulo_Cheque::keyPressEvent(QKeyEvent* event)
{
    // The key is tested without its modifiers, so F4 and Alt+F4 both stop here.
    if (event->key() == Qt::Key_F4)
        return;
    framework::TFilter::keyPressEvent(event);
}

// Loads the totals and the default account of the settlement type, and opens the account field if
// that type permits a change.
void TF_Recebimento_Titulo_Cheque::FormShow()
{
    // An earlier use may have left the add button disabled through regraAdiciona, so a new entry
    // starts with these buttons enabled.
    if (operacao_cheque == QLatin1String("N"))
        for (auto* b : {SpeedButton1, SpeedButton3, b_exclui})
            b->SetEnabled(true);
    Q_Total->Close();
    Q_Total->Open();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The outer join keeps the type's row even when it has no account; the number is then empty
    // and the permission can still be read.
    q.SQL().setLines({QStringLiteral("SELECT c.numero_conta, b.permite_alterar_conta"),
                      QStringLiteral("  FROM talvo_fin.tipo_baixa b, talvo_fin.conta_corrente c"),
                      QStringLiteral(" WHERE c.sequencial_conta_corrente(+) = b.sequencial_conta_corrente"),
                      QStringLiteral("   AND b.codigo_tipo_baixa = :codigo_tipo_baixa")});
    // This is the settlement window's Edit3, which holds the type code, not the account field of
    // the same name here. Text that is not a number becomes 0.
    q.ParamByName(QStringLiteral("codigo_tipo_baixa"))->SetValue(liquidacao_->Edit3->Text().trimmed().toInt());
    q.Open();
    const bool altera = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA"))->AsInteger() != 0;
    Edit3->SetText(q.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString());
    cor(Edit3, altera);
    b_conta->SetEnabled(altera);
    // Passing no sender checks the default account without a message, since the user has typed
    // nothing yet.
    Edit3Exit(nullptr);
}

// Validates the account for the settlement type and fills the five labels. With a sender, an
// invalid account gives a message and returns the focus; with nullptr it stays quiet. Abort ends
// the method in both cases, so the lines that read c are reached with a valid account.
void TF_Recebimento_Titulo_Cheque::Edit3Exit(QObject* Sender)
{
    const bool local = frame::ValorConfiguracao(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    const auto c = liquidacao::LeContaCorrente(frame::Data_Base(), Edit3->Text(), liquidacao_->Edit3->Text().toInt(),
                                               liquidacao_->empresa_liquidacao, local);
    if (!c) {
        if (Sender) {
            ui::MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), ui::mtError, {ui::mbOK});
            Edit3->setFocus(Qt::OtherFocusReason);
        }
        ui::Abort();
    }
    Label12->setText(c->nome);
    Label6->setText(c->banco);
    Label16->setText(c->agencia);
    Label22->setText(c->nomeBanco);
    Label11->setText(c->nomeAgencia);
}

// Offers active accounts that the package function permits for the settlement type, and writes the
// chosen number into Edit3.
void TF_Recebimento_Titulo_Cheque::b_contaClick()
{
    Edit3->setFocus(Qt::OtherFocusReason);
    const bool local = frame::ValorConfiguracao(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    QStringList sql{QStringLiteral("SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.codigo_agencia \"Agência\","),
                    QStringLiteral("       b.nome \"Banco\""),
                    QStringLiteral("  FROM talvo_fin.conta_corrente c, talvo_fin.agencia a, talvo_fin.banco b"),
                    QStringLiteral(" WHERE a.sequencial_agencia(+) = c.sequencial_agencia AND b.codigo_banco(+) = c.codigo_banco"),
                    QStringLiteral("   AND c.ativa = 1 AND c.nome like :wordsearch"),
                    QStringLiteral("   AND talvo_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, "
                                   "c.sequencial_conta_corrente) = 1")};
    QVariantMap params{{QStringLiteral("tipo_baixa"), liquidacao_->Edit3->Text().toInt()}};
    // The condition and its parameter are added together, so the statement and the bound values
    // always match. It admits accounts of the settlement's company and of the companies that list
    // it as a branch.
    if (local) {
        sql << QStringLiteral("   AND (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN (SELECT f.codigo_empresa "
                              "FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))");
        params.insert(QStringLiteral("codigo_empresa"), liquidacao_->empresa_liquidacao);
    }
    // Column 1 is the account number; the other columns help the user choose.
    const QVariant conta = pesquisa(sql, params, 1, true);
    if (conta.isNull())
        return;
    Edit3->SetText(conta.toString());
    // A sender is passed, so an account that fails the check is reported to the user.
    Edit3Exit(b_conta);
}

// Several cheques may pay one title and one cheque may pay several titles, but not several for
// several. One title with two cheques keeps the button on, two titles without a cheque too; two
// titles with one cheque turn it off.
void TF_Recebimento_Titulo_Cheque::regraAdiciona()
{
    db::Query* cheques = liquidacao_->Q_Cheque_Pre;
    SpeedButton1->SetEnabled(!(liquidacao_->Q_Recebimento_Titulo->RecordCount() > 1 && !cheques->IsEmpty()));
}

// Must be called after a change to the list, as the label is not bound. Through soma it also
// returns the cheque grid to its first row.
void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque()
{
    lbTotalCheque->setText(format::FormatFloat(QStringLiteral(",0.00"), soma(liquidacao_->Q_Cheque_Pre, "VALOR")));
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click()
{
    operacao = QStringLiteral("N");
    db::Query* cheques = liquidacao_->Q_Cheque_Pre;
    // Taken before the new row exists, because after NovoRegistro the list would no longer tell
    // whether this is the first cheque. The editor's FormShow reads it together with operacao.
    detalheCheque_->mostra_valor = cheques->IsEmpty();
    detalheCheque_->NovoRegistro(cheques);
    // The list may have grown, so the rule is applied again; with several titles the first cheque
    // turns the add button off.
    regraAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click()
{
    db::Query* cheques = liquidacao_->Q_Cheque_Pre;
    if (cheques->IsEmpty())
        return;
    // Any value but "N" keeps the editor's FormShow from replacing the client and amount of the
    // existing cheque.
    operacao = QStringLiteral("A");
    detalheCheque_->B_Novo->SetEnabled(operacao_cheque == QLatin1String("N"));
    detalheCheque_->AlteraRegistro(cheques);
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click()
{
    db::Query* cheques = liquidacao_->Q_Cheque_Pre;
    if (cheques->IsEmpty())
        return;
    detalheCheque_->ExcluiRegistro(cheques);
    // With two titles, deleting the single cheque empties the list and allows a new one.
    regraAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick()
{
    db::Query* q = liquidacao_->Q_Recebimento_Titulo;
    if (!q->Active() || q->IsEmpty())
        return;
    detalheTitulo_->AlteraRegistro(q);
    // Reading the titles again drops what the editor left unsaved and shows the stored row. The
    // total is reopened after it for the same reason.
    q->Close();
    q->Open();
    Q_Total->Close();
    Q_Total->Open();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick()
{
    db::Query* q = liquidacao_->Q_Recebimento_Titulo;
    if (!q->Active() || q->IsEmpty())
        return;
    detalheTitulo_->ExcluiRegistro(q);
    // Going from two titles to one lifts the limit of a single cheque, so the add button may come
    // back.
    regraAdiciona();
    Q_Total->Close();
    Q_Total->Open();
}

// Runs in a fixed order: compare totals, write the receipts, execute the settlement, allow the
// close. Differing totals stop it before anything is written.
void TF_Recebimento_Titulo_Cheque::B_OKClick(QObject* Sender)
{
    db::Query* titulos = liquidacao_->Q_Recebimento_Titulo;
    db::Query* cheques = liquidacao_->Q_Cheque_Pre;
    if (!liquidacao::TotaisConferem(soma(titulos, "VALOR_LIQUIDO"), soma(cheques, "VALOR"))) {
        ui::MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r"
                                      "Processamento Cancelado."),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // Receipts are written for a new entry alone; in another mode the settlement is executed
    // directly.
    if (operacao_cheque == QLatin1String("N")) {
        QList<qlonglong> ids;
        for (cheques->First(); !cheques->Eof(); cheques->Next())
            ids << qlonglong(cheques->FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsFloat());
        // The loop ends past the last row, so the cursor is put back on the first one.
        cheques->First();
        liquidacao::GravaRecebimentoCheques(frame::Data_Base(), ids);
    }
    // Presses the settlement's own button, so the settlement runs through the same handler as when
    // the user starts it there. The receipts must be written before this.
    liquidacao_->b_executa->Click();
    // Set just before the base handler, which would otherwise be refused by closeEvent. An
    // exception raised earlier leaves it false and the window open.
    podeFechar_ = true;
    framework::TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(QObject* Sender)
{
    // The close must be allowed before the base handler runs; the data is undone after it.
    podeFechar_ = true;
    framework::TFilter::B_CancelaClick(Sender);
    Cancelar_Operacao();
}

// Undoes the entry in order: open transaction, pending title changes, then the cheques. The title
// query ends up closed, so it must be opened again before further use.
void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao()
{
    db::Database& base = frame::Data_Base();
    if (base.InTransaction())
        base.Rollback();
    db::Query* titulos = liquidacao_->Q_Recebimento_Titulo;
    if (titulos->Active())
        titulos->CancelUpdates();
    titulos->Close();
    // The cheques saved one by one in this window go again.
    db::Query* cheques = liquidacao_->Q_Cheque_Pre;
    // A closed cheque query has no rows to remove.
    if (!cheques->Active())
        return;
    try {
        cheques->DisableControls();
        cheques->First();
        // Each deletion leaves another row current, so the loop needs no Next and ends when the
        // list is empty.
        while (!cheques->IsEmpty())
            cheques->Delete();
        // The deletions are collected first and sent together; CommitUpdates then clears the
        // pending changes.
        cheques->ApplyUpdates();
        cheques->CommitUpdates();
        cheques->EnableControls();
    } catch (...) {
        // On failure the pending deletions are dropped and the controls are switched on again,
        // since the grid would otherwise stop refreshing. The error goes on to the caller.
        cheques->CancelUpdates();
        cheques->EnableControls();
        throw;
    }
}

} // namespace talvo::finance
