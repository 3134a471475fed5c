/*
 * Edits one invoice carried by a freight bill, working directly on the query Q_FreteCTRCNota that
 * belongs to the freight bill editor. The species and the own-note box choose which of three
 * panels is shown. For an own note, the look-up button stores the note's sequence and number and
 * then runs the same routine as leaving the number field, which finds the access key. When the
 * window really closes, the editor reopens its list of notes.
 */
#include "invoicing/U_Frete_CTRC_Nota.h"

#include "frame/U_DataModule_Library.h"
#include "invoicing/Pesquisa.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "platform/format/Numbers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

// The editor is both the Qt parent and the owner of the query edited here, so it must outlive this
// window.
TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* editor)
    : framework::TF_DetailGrid2(editor), editor_(editor)
{
    setObjectName(QStringLiteral("F_Frete_CTRC_Nota"));
    SetCaption(QStringLiteral("Frete CTRC - Notas Fiscais Transportadas"));
    DS_FreteCTRCNota = new dataaware::DataSource(this);
    DS_FreteCTRCNota->SetDataSet(editor->Q_FreteCTRCNota);

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    rgEspecie = new dataaware::TDBRadioGroup(corpo);
    rgEspecie->setObjectName(QStringLiteral("rgEspecie"));
    rgEspecie->setTitle(QStringLiteral("  Espécie  "));
    rgEspecie->SetItems({QStringLiteral("NFe"), QStringLiteral("NF Modelo 1A")});
    // These are the stored values behind the two captions. AjustaLayout compares with "1A", so the
    // two places must change together.
    rgEspecie->SetValues({QStringLiteral("55"), QStringLiteral("1A")});
    rgEspecie->SetColumns(2);
    rgEspecie->SetDataSource(DS_FreteCTRCNota);
    rgEspecie->SetDataField(QStringLiteral("MODELO_NF"));
    rgEspecie->OnChange = [this](QObject*) { rgEspecieChange(); };
    cbNotaPropria = new dataaware::TDBCheckBox(corpo);
    cbNotaPropria->setObjectName(QStringLiteral("cbNotaPropria"));
    cbNotaPropria->setText(QStringLiteral("Nota Fiscal Própria"));
    cbNotaPropria->SetDataSource(DS_FreteCTRCNota);
    cbNotaPropria->SetDataField(QStringLiteral("NOTA_FISCAL_PROPRIA"));
    cbNotaPropria->SetValueChecked(QStringLiteral("1"));
    cbNotaPropria->SetValueUnchecked(QStringLiteral("0"));
    cbNotaPropria->OnClick = [this](QObject*) { AjustaLayout(); };
    coluna->addWidget(rgEspecie);
    coluna->addWidget(cbNotaPropria);

    // Builds an edit bound to one column and registers it in Campos under the column name. A
    // second edit for the same column would replace the first in the map.
    const auto edita = [this](QWidget* dono, const char* campo) {
        auto* e = new dataaware::TDBEdit(dono);
        e->setObjectName(QStringLiteral("ed_") + QString::fromLatin1(campo));
        e->SetDataSource(DS_FreteCTRCNota);
        e->SetDataField(QString::fromLatin1(campo));
        Campos[QString::fromLatin1(campo)] = e;
        return e;
    };
    PanelPropria = new QWidget(corpo);
    auto* linhaPropria = new QHBoxLayout(PanelPropria);
    linhaPropria->setContentsMargins(0, 0, 0, 0);
    DBEdit1 = edita(PanelPropria, "NUMERO_DOCUMENTO");
    // The object name is replaced after creation, but the edit stays registered in Campos as
    // NUMERO_DOCUMENTO.
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->OnExit = [this](QObject*) { SaiNumero(); };
    b_nota_saida = new dataaware::TSpeedButton(QStringLiteral("b_nota_saida"), QStringLiteral("..."), QString(), PanelPropria);
    b_nota_saida->OnClick = [this](QObject* s) { b_nota_saidaClick(s); };
    lbChaveAcesso = new QLabel(PanelPropria);
    lbChaveAcesso->setObjectName(QStringLiteral("lbChaveAcesso"));
    linhaPropria->addWidget(new QLabel(QStringLiteral("Nota Saída"), PanelPropria));
    linhaPropria->addWidget(DBEdit1);
    linhaPropria->addWidget(b_nota_saida);
    linhaPropria->addWidget(lbChaveAcesso, 1);
    coluna->addWidget(PanelPropria);

    PanelTerceiros = new QWidget(corpo);
    auto* formaTerceiros = new QFormLayout(PanelTerceiros);
    formaTerceiros->setContentsMargins(0, 0, 0, 0);
    formaTerceiros->addRow(QStringLiteral("Chave Acesso NFe"), edita(PanelTerceiros, "CHAVE_ACESSO_NFE"));
    coluna->addWidget(PanelTerceiros);

    Panel1A = new QWidget(corpo);
    auto* forma1A = new QFormLayout(Panel1A);
    forma1A->setContentsMargins(0, 0, 0, 0);
    for (const auto& [legenda, campo] : std::vector<std::pair<const char*, const char*>>{
             {"Data Emissão", "DATA_EMISSAO"}, {"CFOP", "CODIGO_NATUREZA_OPERACAO"}, {"Série", "SERIE"},
             {"Documento", "NUMERO_DOCUMENTO_1A"}, {"BC Cálculo ICMS", "BASE_CALCULO_ICMS"}, {"ICMS", "VALOR_ICMS"},
             {"BC Cálculo ICMS ST", "BASE_CALCULO_ICMS_ST"}, {"ICMS ST", "VALOR_ICMS_ST"},
             {"Total Produtos", "VALOR_PRODUTOS"}, {"Total NF", "VALOR_TOTAL_NF"}}) {
        // The paper note's number shares the column NUMERO_DOCUMENTO with DBEdit1. It is built by
        // hand instead of through edita so the Campos entry keeps pointing to DBEdit1; the
        // suffixed name in the table only marks this case.
        dataaware::TDBEdit* e = QByteArray(campo) == "NUMERO_DOCUMENTO_1A" ? nullptr : edita(Panel1A, campo);
        if (!e) {
            e = new dataaware::TDBEdit(Panel1A);
            e->setObjectName(QStringLiteral("ed_NUMERO_DOCUMENTO_1A"));
            e->SetDataSource(DS_FreteCTRCNota);
            e->SetDataField(QStringLiteral("NUMERO_DOCUMENTO"));
        }
        forma1A->addRow(QString::fromUtf8(legenda), e);
    }
    coluna->addWidget(Panel1A);
    coluna->addStretch();
    formLayout()->addWidget(corpo, 1);
    FirstTabField = rgEspecie;
    resize(520, 300);
}

void TF_Frete_CTRC_Nota::AjustaLayout()
{
    // The three panels exclude one another: the 1A panel, else the own-note panel when the box is
    // ticked, else the access-key panel. The own-note box itself has no meaning for model 1A and
    // is hidden with it.
    const bool modelo1A = rgEspecie->Value() == QLatin1String("1A");
    Panel1A->setVisible(modelo1A);
    cbNotaPropria->setVisible(!modelo1A);
    PanelPropria->setVisible(!modelo1A && cbNotaPropria->isChecked());
    PanelTerceiros->setVisible(!modelo1A && !cbNotaPropria->isChecked());
    // The paper note has ten fields and needs the taller window; the electronic ones show a single
    // row.
    resize(width(), modelo1A ? 300 : 200);
}

void TF_Frete_CTRC_Nota::FormShow(QObject* Sender)
{
    // The base window is shown first, and the layout is then taken from the values the controls
    // hold.
    TF_DetailGrid2::FormShow(Sender);
    AjustaLayout();
    // The label is not bound to the data, so it has to be filled by hand here and wherever the key
    // changes.
    lbChaveAcesso->setText(MainTable ? MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString() : QString());
}

void TF_Frete_CTRC_Nota::rgEspecieChange()
{
    AjustaLayout();
    // Outside edit and insert only the layout follows the species; clearing fields is allowed only
    // while the record is being changed.
    db::DataSet& d = *editor_->Q_FreteCTRCNota;
    if (d.State() != db::dsEdit && d.State() != db::dsInsert)
        return;
    // Covers the columns of every species, so nothing typed for the previous one is saved with the
    // new one. The own-note mark is not in the list and keeps its value.
    for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "SEQUENCIAL_NOTA_SAIDA",
                          "CHAVE_ACESSO_NFE", "CHAVE_ACESSO", "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS",
                          "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
        d.FieldByName(QString::fromLatin1(c))->Clear();
    lbChaveAcesso->clear();
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(QObject*)
{
    const QVariant sequencial = PesquisaFrete(
        QStringLiteral("SELECT T.NUMERO_DOCUMENTO \"Nota Saida\", T.SERIE \"Série\", T.DATA_EMISSAO \"Data Emissão\", "
                       "T.CHAVE_ACESSO \"Chave de Acesso\", S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\" FROM "
                       "TALVO_NFE.NOTA_FISCAL T, TALVO_MAT.NOTA_SAIDA S WHERE S.ID_NOTA_FISCAL = T.ID_NOTA_FISCAL "
                       "AND (T.SITUACAO = 'A' OR T.FORMA_EMISSAO = 2) ORDER BY 1"),
        5, 2);
    // No choice in the look-up leaves the record as it was.
    if (sequencial.isNull())
        return;
    db::DataSet& d = *editor_->Q_FreteCTRCNota;
    if (d.State() != db::dsEdit && d.State() != db::dsInsert)
        d.Edit();
    // Must be stored before SaiNumero runs, because that routine reads the sequence to decide how
    // to search.
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(sequencial);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ")});
    q.ParamByName(QStringLiteral("SEQ"))->SetValue(sequencial);
    q.Open();
    // The number is taken from the outgoing note by its sequence, which is the same column
    // SaiNumero compares with. That makes the following call search by the chosen note and not by
    // number.
    d.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))
        ->SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
    // SaiNumero reads the text of the edit, not the field, so the text is set explicitly before
    // the call.
    DBEdit1->setText(d.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString());
    SaiNumero();
}

// Runs on leaving the number field and after the look-up, and brings access key and sequence in
// line with the number shown.
void TF_Frete_CTRC_Nota::SaiNumero()
{
    db::DataSet& d = *editor_->Q_FreteCTRCNota;
    // An empty or broken number stops here with the conversion error.
    const qint64 numero = format::StrToInt64(DBEdit1->text().trimmed());
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    const QVariant sequencial = d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    // The number of the note already stored in the record, or null when there is no sequence or
    // its note is not found.
    const QVariant numeroDoSequencial = [&] {
        if (sequencial.isNull())
            return QVariant();
        db::Query n;
        n.SetDatabase(&frame::Data_Base());
        n.SQL().setLines({QStringLiteral("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ")});
        n.ParamByName(QStringLiteral("SEQ"))->SetValue(sequencial);
        n.Open();
        return n.IsEmpty() ? QVariant() : n.FieldByName(QStringLiteral("NOTA_SAIDA"))->Value();
    }();
    // While the stored sequence still belongs to the typed number, it identifies the note exactly.
    // If the sequence stands for note 1234 and the user types 1300, the sequence is stale and the
    // search goes by number.
    if (!numeroDoSequencial.isNull() && numeroDoSequencial.toLongLong() == numero) {
        q.SQL().setLines({QStringLiteral("SELECT T.CHAVE_ACESSO, S.SEQUENCIAL_NOTA_SAIDA"),
                          QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL T, TALVO_MAT.NOTA_SAIDA S"),
                          QStringLiteral(" WHERE S.SEQUENCIAL_NOTA_SAIDA = :SEQ AND T.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL")});
        q.ParamByName(QStringLiteral("SEQ"))->SetValue(sequencial);
    } else {
        // Several notes can share a number; the order makes the lowest ID_NOTA_FISCAL the one that
        // is read.
        q.SQL().setLines({QStringLiteral("SELECT T.CHAVE_ACESSO, S.SEQUENCIAL_NOTA_SAIDA"),
                          QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL T, TALVO_MAT.NOTA_SAIDA S"),
                          QStringLiteral(" WHERE T.NUMERO_DOCUMENTO = :NUMERO AND S.ID_NOTA_FISCAL = T.ID_NOTA_FISCAL"),
                          QStringLiteral(" ORDER BY T.ID_NOTA_FISCAL")});
        q.ParamByName(QStringLiteral("NUMERO"))->SetAsInteger(numero);
    }
    q.Open();
    if (d.State() != db::dsEdit && d.State() != db::dsInsert)
        d.Edit();
    // A number without a match clears the access key, so the key of a previous note does not stay
    // beside the new number.
    const QVariant chave = q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->Value();
    d.FieldByName(QStringLiteral("CHAVE_ACESSO"))->SetValue(chave);
    // Taking the sequence from the same row as the key keeps both on one note.
    if (!q.IsEmpty())
        d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    lbChaveAcesso->setText(chave.toString());
}

void TF_Frete_CTRC_Nota::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base close may refuse; the window then stays open and the editor's list must not be
    // reopened beneath it.
    if (Action == framework::caNone)
        return;
    editor_->AbreNotas();
}

} // namespace talvo::invoicing
