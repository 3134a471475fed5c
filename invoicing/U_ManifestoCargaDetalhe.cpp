/*
 * Edits one manifest and the invoices it carries. The header fields work directly on the list
 * window's Q_ManifestoCarga, while the items have a query of their own, opened by the manifest's
 * ID. SaiFrete turns the typed freight bill number into the bill's ID and its list of invoice
 * numbers, held in `notas`. CarregaNotas saves the header, runs SaiFrete again and inserts the
 * invoices as items with direct SQL, so AbreItens must then read them back. Once the window really
 * closes, the list is refreshed.
 */
#include "invoicing/U_ManifestoCargaDetalhe.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/Pesquisa.h"
#include "invoicing/U_ManifestoCarga.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QShortcut>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoicing {

namespace {

db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

} // namespace

// The list is both the Qt parent and the lender of the header dataset, so it must outlive the
// editor and have its query built beforehand.
TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista)
    : framework::TF_DetailGrid2(lista), lista_(lista)
{
    setObjectName(QStringLiteral("F_ManifestoCargaDetalhe"));
    SetCaption(QStringLiteral("Manifesto Carga Detalhe"));
    DS_ManifestoCarga = new dataaware::DataSource(this);
    DS_ManifestoCarga->SetDataSet(lista->Q_ManifestoCarga);
    // Numbers start at 1.
    Q_Numero = novaQuery(this, "Q_Numero",
                         {QStringLiteral("SELECT (NVL(MAX(NUMERO_MANIFESTO), 0) + 1) NUMERO_MANIFESTO "),
                          QStringLiteral("  FROM TALVO_PEC.MANIFESTO_CARGA")});
    // VALOR_NOTA is the item's own amount, copied from the invoice total when CarregaNotas adds
    // it, and not a live read of the invoice. The outer joins keep an item visible even if its
    // invoice or customer is not found.
    Q_ManifestoCargaItem = novaQuery(this, "Q_ManifestoCargaItem", {
        QStringLiteral("SELECT I.ID_ITEM_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA, I.ID_MANIFESTO_CARGA,"),
        QStringLiteral("       N.NOTA_SAIDA, C.RAZAO_SOCIAL"),
        QStringLiteral("  FROM TALVO_PEC.ITEM_MANIFESTO_CARGA I, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA(+) = I.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA"),
    });
    Q_ManifestoCargaItem->SetCachedUpdates(true);
    Upd_ManifestoCargaItem = new db::UpdateSQL(this);
    // A DELETE statement is enough here: the grid is read-only and CarregaNotas inserts items with
    // SQL of its own, so removal is the one change that passes through this query's cache.
    Upd_ManifestoCargaItem->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_PEC.ITEM_MANIFESTO_CARGA WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA")});
    Q_ManifestoCargaItem->SetUpdateObject(Upd_ManifestoCargaItem);
    Q_ManifestoCargaItem->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_NOTA"))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_ManifestoCargaItem = new dataaware::DataSource(this);
    DS_ManifestoCargaItem->SetDataSet(Q_ManifestoCargaItem);
    Q_PesquisaNotas = novaQuery(this, "Q_PesquisaNotas", {
        QStringLiteral("SELECT F.NOTAS_MANIFESTO, F.ID_FRETE_CTRC"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC F"),
        QStringLiteral("WHERE F.NUMERO_CTRC = :NUMERO_CTRC"),
    });
    // Created without text, because CarregaNotas writes the statement anew for the number of
    // invoices at hand.
    Q_Pesquisa = novaQuery(this, "Q_Pesquisa", {});

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    const auto edita = [&](const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_ManifestoCarga);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    DBEdit1 = edita("DBEdit1", "NUMERO_MANIFESTO");
    DBEdit2 = edita("DBEdit2", "DATA_EMISSAO");
    // The bill number belongs to the joined bill and is not among the columns the list's
    // statements save. What ties the manifest to the bill is ID_FRETE_CTRC, which SaiFrete fills
    // from this field.
    DBEdit3 = edita("DBEdit3", "NUMERO_CTRC");
    DBMemo1 = new dataaware::TDBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_ManifestoCarga);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // Matches the UPPER applied by the list's INSERT and UPDATE, so the user sees the remark as it
    // will be stored.
    DBMemo1->SetCharCase(dataaware::ecUpperCase);
    DBMemo1->setMaximumHeight(70);
    B_PesquisaFrete = new dataaware::TSpeedButton(QStringLiteral("B_PesquisaFrete"), QStringLiteral("..."),
                                                  QStringLiteral("Pesquisa Frete (F3)"), corpo);
    B_CarregaNotas = new dataaware::TSpeedButton(QStringLiteral("B_CarregaNotas"), QStringLiteral("Carrega Notas"),
                                                 QStringLiteral("Carrega as notas do frete (F8)"), corpo);
    grade->addWidget(new QLabel(QStringLiteral("Número Manifesto"), corpo), 0, 0);
    grade->addWidget(DBEdit1, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Data Emissão"), corpo), 0, 2);
    grade->addWidget(DBEdit2, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Observação"), corpo), 1, 0);
    grade->addWidget(DBMemo1, 1, 1, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Frete CTRC"), corpo), 2, 0);
    grade->addWidget(DBEdit3, 2, 1);
    grade->addWidget(B_PesquisaFrete, 2, 2);
    grade->addWidget(B_CarregaNotas, 2, 3);
    DBGrid1 = new dataaware::TDBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_ManifestoCargaItem);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect);
    DBGrid1->SetColumns({{QStringLiteral("NOTA_SAIDA"), QStringLiteral("Nota Fiscal")},
                         {QStringLiteral("VALOR_NOTA"), QStringLiteral("Valor Total")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente")}});
    B_ExcluiItem = new dataaware::TSpeedButton(QStringLiteral("B_ExcluiItem"), QStringLiteral("&Exclui"),
                                               QStringLiteral("Exclui Registro"), corpo);
    grade->addWidget(DBGrid1, 3, 0, 1, 5);
    grade->addWidget(B_ExcluiItem, 4, 0);
    grade->setRowStretch(3, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit1;
    // The number is resolved on leaving the field. Code that sets NUMERO_CTRC itself does not
    // cause an exit and has to call SaiFrete, as B_PesquisaFreteClick does.
    DBEdit3->OnExit = [this](QObject*) { SaiFrete(); };
    B_PesquisaFrete->OnClick = [this](QObject* s) { B_PesquisaFreteClick(s); };
    B_CarregaNotas->OnClick = [this](QObject*) { CarregaNotas(); };
    B_ExcluiItem->OnClick = [this](QObject* s) { B_ExcluiItemClick(s); };
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(f8, &QShortcut::activated, this, [this] { ui::guarded([this] { CarregaNotas(); }); });
    // F8 works throughout the window, but the widget context limits F3 to the time when the bill
    // number field has the focus.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), DBEdit3, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f3, &QShortcut::activated, this, [this] { ui::guarded([this] { B_PesquisaFreteClick(B_PesquisaFrete); }); });
    resize(640, 480);
}

void TF_ManifestoCargaDetalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Query* m = lista_->Q_ManifestoCarga;
    // A new manifest alone gets a number; an existing one keeps its own. Closing the query first
    // makes it read the maximum afresh: with 41 as the highest number this proposes 42. The
    // proposal reserves nothing, so if another desktop saves 42 first, the list's BeforePost
    // refuses it.
    if (m->State() == db::dsInsert) {
        Q_Numero->Close();
        Q_Numero->Open();
        m->FieldByName(QStringLiteral("NUMERO_MANIFESTO"))->SetValue(Q_Numero->FieldByName(QStringLiteral("NUMERO_MANIFESTO"))->Value());
    }
    // A new manifest already has its ID from the list's AfterInsert, so this opens an empty item
    // list instead of failing for lack of a key.
    AbreItens();
    // A missing date becomes today at the start of the day, and one already present is kept. A row
    // that is merely being browsed must enter edit state before it can take the value.
    if (m->FieldByName(QStringLiteral("DATA_EMISSAO"))->IsNull()) {
        if (m->State() != db::dsEdit && m->State() != db::dsInsert)
            m->Edit();
        m->FieldByName(QStringLiteral("DATA_EMISSAO"))->SetValue(QDate::currentDate().startOfDay());
    }
}

// Closing and reopening is what makes items inserted by direct SQL show up in the grid.
void TF_ManifestoCargaDetalhe::AbreItens()
{
    Q_ManifestoCargaItem->Close();
    Q_ManifestoCargaItem->ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))
        ->SetValue(lista_->Q_ManifestoCarga->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value());
    Q_ManifestoCargaItem->Open();
}

void TF_ManifestoCargaDetalhe::FormKeyPress(QObject* Sender, QChar& Key)
{
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

// Looks the bill up by the number in the manifest and leaves two results: its invoice list in
// `notas` and its ID in the manifest row. An unknown number gives an empty list and the ID 0, so
// nothing of a previously chosen bill remains.
void TF_ManifestoCargaDetalhe::SaiFrete()
{
    db::Query* m = lista_->Q_ManifestoCarga;
    Q_PesquisaNotas->Close();
    Q_PesquisaNotas->ParamByName(QStringLiteral("NUMERO_CTRC"))->SetValue(m->FieldByName(QStringLiteral("NUMERO_CTRC"))->Value());
    Q_PesquisaNotas->Open();
    notas = Q_PesquisaNotas->IsEmpty() ? QString() : Q_PesquisaNotas->FieldByName(QStringLiteral("NOTAS_MANIFESTO"))->AsString();
    if (m->State() != db::dsEdit && m->State() != db::dsInsert)
        m->Edit();
    m->FieldByName(QStringLiteral("ID_FRETE_CTRC"))
        ->SetValue(Q_PesquisaNotas->IsEmpty() ? QVariant(0) : Q_PesquisaNotas->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
}

void TF_ManifestoCargaDetalhe::CarregaNotas()
{
    db::Query* m = lista_->Q_ManifestoCarga;
    // The header is saved first so that the manifest's row exists before items refer to it. For a
    // new manifest, posting it also sets SITUACAO to G, which the load below requires. The row
    // then goes back into edit state because SaiFrete writes to it.
    Grava();
    m->Edit();
    // Repeated here because F8 can be pressed while the cursor is still in the bill number field,
    // before its exit has refreshed `notas`.
    SaiFrete();
    if (notas.trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), ui::mtInformation,
                       {ui::mbOK});
        return;
    }
    // Each number of the bill's list travels as a bound value.
    QStringList marcadores;
    // A list "101, 102,,103" splits into three parts, the empty one being dropped, and yields the
    // markers :N0, :N1 and :N2. The blank before 102 is trimmed when the value is bound.
    const QStringList numeros = notas.split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < numeros.size(); ++i)
        marcadores << QStringLiteral(":N%1").arg(i);
    Q_Pesquisa->Close();
    Q_Pesquisa->SQL().setLines({QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, C.RAZAO_SOCIAL CLIENTE"),
                                QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
                                QStringLiteral(" WHERE N.NOTA_SAIDA IN (") + marcadores.join(QStringLiteral(", ")) + u')',
                                QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE")});
    for (int i = 0; i < numeros.size(); ++i)
        Q_Pesquisa->ParamByName(QStringLiteral("N%1").arg(i))->SetAsFloat(numeros[i].trimmed().toDouble());
    Q_Pesquisa->Open();
    // Items are added to a manifest in state G and to no other; otherwise the steps below just
    // show the existing items again.
    if (m->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("G")) {
        const QVariant idManifesto = m->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value();
        for (Q_Pesquisa->First(); !Q_Pesquisa->Eof(); Q_Pesquisa->Next()) {
            // A note already on the manifest is not added again.
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            // If invoices 101 and 102 are already items and the bill lists 101, 102 and 103, a new
            // load adds 103 alone, so pressing F8 twice does no harm. An item deleted earlier does
            // come back while the bill still lists it. Two parameters occur twice in the text but
            // are set once, by name.
            q.SQL().setLines({QStringLiteral(" insert into TALVO_PEC.ITEM_MANIFESTO_CARGA "),
                              QStringLiteral(" (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"),
                              QStringLiteral(" select TALVO_PEC.SQ_ITEM_MANIFESTO_CARGA.NEXTVAL, :SEQUENCIAL_NOTA_SAIDA, :VALOR_NOTA,"),
                              QStringLiteral("        :ID_MANIFESTO_CARGA from dual"),
                              QStringLiteral("  where not exists (select 1 from TALVO_PEC.ITEM_MANIFESTO_CARGA i"),
                              QStringLiteral("                     where i.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA"),
                              QStringLiteral("                       and i.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)")});
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
                ->SetValue(Q_Pesquisa->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
            q.ParamByName(QStringLiteral("VALOR_NOTA"))->SetValue(Q_Pesquisa->FieldByName(QStringLiteral("VALOR_TOTAL"))->Value());
            q.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))->SetValue(idManifesto);
            q.ExecSQL();
        }
    }
    AbreItens();
}

void TF_ManifestoCargaDetalhe::B_PesquisaFreteClick(QObject*)
{
    const QVariant numero = PesquisaFrete(
        QStringLiteral("SELECT F.ID_FRETE_CTRC \"Chave\", F.NUMERO_CTRC \"Número\", F.DATA_EMISSAO \"Data Emissão\", "
                       "R.NOME \"Remetente\", D.NOME \"Destinatário\", F.PESO_FRETE \"Peso Frete\", F.VALOR_TOTAL "
                       "\"Valor Total\", DECODE(F.QUEMPAGA, 0, 'Pago', 'A Pagar') \"Situção\" FROM TALVO_PEC.FRETE_CTRC F, "
                       "TALVO_VEN.ENTIDADE R, TALVO_VEN.ENTIDADE D WHERE R.ID_ENTIDADE(+) = F.ID_ENTIDADE_REMETENTE AND "
                       "D.ID_ENTIDADE(+) = F.ID_ENTIDADE_DESTINATARIO ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC"),
        2, 2, 3);
    // Without a chosen bill the manifest is left untouched and is not even put into edit state.
    if (numero.isNull())
        return;
    db::Query* m = lista_->Q_ManifestoCarga;
    if (m->State() != db::dsEdit && m->State() != db::dsInsert)
        m->Edit();
    m->FieldByName(QStringLiteral("NUMERO_CTRC"))->SetValue(numero);
    SaiFrete();
}

void TF_ManifestoCargaDetalhe::B_ExcluiItemClick(QObject*)
{
    if (Q_ManifestoCargaItem->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    db::Database& banco = frame::Data_Base();
    // True when no transaction was open, so this method starts one and must end it. Inside someone
    // else's transaction the commit or rollback is left to whoever began it.
    const bool minha = !banco.InTransaction();
    if (minha)
        banco.StartTransaction();
    try {
        // Delete marks the row in the cache and ApplyUpdates sends the DELETE to the database.
        // CommitUpdates comes after the commit because it lets go of the cached change, which
        // CancelUpdates still needs if the commit fails.
        Q_ManifestoCargaItem->Delete();
        Q_ManifestoCargaItem->ApplyUpdates();
        if (minha)
            banco.Commit();
        Q_ManifestoCargaItem->CommitUpdates();
    } catch (const std::exception& e) {
        // A failed commit may already have ended the transaction, hence the second test.
        // CancelUpdates then brings the row back into the grid, and the error stops at the message
        // instead of going on to the caller.
        if (minha && banco.InTransaction())
            banco.Rollback();
        Q_ManifestoCargaItem->CancelUpdates();
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::mtError, {ui::mbOK});
    }
}

void TF_ManifestoCargaDetalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // With caNone the window stays open. Refreshing now would close the very dataset the user is
    // still editing.
    if (Action == framework::caNone)
        return;
    // Reopening also fills the sender, recipient and bill total, which come from the joins and are
    // not set while editing.
    lista_->Atualizar();
}

} // namespace talvo::invoicing
