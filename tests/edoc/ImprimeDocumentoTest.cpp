// The template printing window: who sees a template, the parameter panel and its sizes,
// how panel values and defaults reach the template's statements and the key table, the
// look-ups, the report path, the refusal of anything but one query, the word-processor
// side and the entries without a window.

#include "edoc/templates/U_ImprimeDocumento.h"
#include "tests/edoc/EdocDialogFixture.h"

#include "edoc/U_eDoc.h"
#include "framework/U_Preview.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Guard.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The window's message boxes share this title, for the missing number, the unknown template and
// the refused statement alike. The tests compare whole messages, so title, text and icon must
// match exactly.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
// An unknown template number and a statement which is not a single query end in this same text. A
// test can tell the two apart only by whether the call throws.
const QString kProblema = QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!");

// Builds the smallest layout that shows whether data arrived: one fixed title and one detail line
// per row of the data source. The text component leaves its own dataSource empty and names only
// the field, so the source comes from the body. Both values go in with one arg call, so a percent
// sign in the first cannot be taken for the second placeholder.
QString layout(const QString& fonte, const QString& campo)
{
    return QStringLiteral(
               "{\"format\":\"talvo-report\",\"version\":1,\"name\":\"X\",\"title\":\"X\",\"printIfEmpty\":true,"
               "\"page\":{\"paper\":\"A4\",\"width\":210,\"height\":297,\"orientation\":\"portrait\","
               "\"margins\":{\"left\":10,\"top\":10,\"right\":10,\"bottom\":10}},"
               "\"body\":{\"dataSource\":\"%1\",\"bands\":["
               "{\"kind\":\"title\",\"name\":\"Titulo\",\"height\":8,\"components\":[{\"type\":\"label\",\"name\":"
               "\"Titulo\",\"left\":0,\"top\":0,\"width\":100,\"height\":6,\"text\":\"EMPRESAS\"}]},"
               "{\"kind\":\"detail\",\"name\":\"Detalhe\",\"height\":6,\"components\":[{\"type\":\"dbText\",\"name\":"
               "\"Nome\",\"left\":0,\"top\":0,\"width\":100,\"height\":6,\"dataSource\":\"\",\"field\":\"%2\","
               "\"displayFormat\":\"\"}]}],\"groups\":[]}}")
        .arg(fonte, campo);
}

// Flattens a generated report into name=text entries in page order, so a whole printout compares
// with one string list. Items of other kinds are skipped. Layout data for companies 2 and 12 gives
// Titulo=EMPRESAS, Nome=DOIS, Nome=DOZE.
QStringList textos(const report::Document& d)
{
    QStringList r;
    for (const auto& pagina : d.pages)
        for (const auto& item : pagina.items)
            if (item.kind == report::PageItem::Text)
                r << item.name + QLatin1Char('=') + item.text;
    return r;
}

// The word-processor side as the window calls it.
struct EditorGravado : EditorTextoModelo {
    // Not owned. The window holds the recorder and may still call it while being destroyed, so the
    // list has to be declared before the window in a test.
    QStringList* chamadas;
    explicit EditorGravado(QStringList* c) : chamadas(c) {}
    // The template number arrives as a double; arg prints 4.0 as plain 4, which is why the
    // expected entries read like "visualiza 4 B_Visualiza". The sender's object name is recorded
    // to show which button led here.
    void VisualizaDocumentoTexto(TF_ImprimeDocumento&, double modelo, QObject* s) override
    {
        *chamadas << QStringLiteral("visualiza %1 %2").arg(modelo).arg(s ? s->objectName() : QString());
    }
    void ImprimeDocumentoTexto(TF_ImprimeDocumento&, double modelo, QObject* s) override
    {
        *chamadas << QStringLiteral("imprime %1 %2").arg(modelo).arg(s ? s->objectName() : QString());
    }
    void LiberaEditorTexto() override { *chamadas << QStringLiteral("libera"); }
};

// One call of the search hook, with the bound values already turned into name=value text, because
// the parameter list belongs to the caller and is not kept after the call.
struct Pesquisa {
    QString sql;
    QStringList valores;
    int resultado = 0, campo = 0, operador = 0;
};

// Fixture with six templates: 1 has no parameters, 2 lies in another user's folder, 3 has the full
// parameter panel, 4 is of type D, 5 holds a DELETE and 6 lists companies from a minimum number.
// The search and print hooks are replaced, so no search window opens and nothing reaches a
// printer.
class ImprimeDocumento : public test::EdocDialogFixture {
protected:
    // The base class opens the connection first. It is then closed and reopened under another user
    // name, and only after that are rows inserted and hooks replaced.
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        // The session's user has "_" in its name: a LIKE would also match "AXB".
        db->Close();
        // A copy is taken because the connection's own list is cleared before the changed lines
        // are put back. Only the user name differs; the other settings of the base fixture stay.
        QStringList p = db->Params();
        p.replaceInStrings(QStringLiteral("USER NAME=TALVO"), QStringLiteral("USER NAME=A_B"));
        db->Params().clear();
        for (const QString& s : p)
            db->Params() << s;
        db->Open();
        // Visibility runs from template to folder to group to user. Folder 10 belongs to group 1
        // and so to A_B, folder 20 to group 2 and so to AXB. Companies 1, 2 and 12 are chosen so
        // that a prefix or substring match on 1 or 2 would also hit 12.
        const QStringList linhas{
            QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM')"),
            QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'DOIS')"),
            QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (12, 'DOZE')"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, 'A_B')"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (2, 'AXB')"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (10, 1)"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (20, 2)"),
        };
        for (const QString& l : linhas)
            executa(l);
        modelo(1, QStringLiteral("SEM PARAMETROS"), QStringLiteral("R"), 10, layout(QStringLiteral("Dados"), QStringLiteral("TEXTO")));
        consultaModelo(11, 1, QStringLiteral("Dados"), QStringLiteral("SELECT 'fixo' TEXTO FROM DUAL"), 0);
        // Differs from template 1 in its folder, 20 instead of 10, and has no query because the
        // tests never get as far as loading it.
        modelo(2, QStringLiteral("DE OUTRO USUARIO"), QStringLiteral("R"), 20, layout(QStringLiteral("Dados"), QStringLiteral("TEXTO")));

        modelo(3, QStringLiteral("PAINEL"), QStringLiteral("R"), 10, layout(QStringLiteral("Principal"), QStringLiteral("X")));
        // Queries 31 and 32 carry the search flag 1 and serve the look-up buttons; 33 carries 0
        // and becomes a data set. They are inserted before the parameters that refer to them by
        // id.
        consultaModelo(31, 3, QStringLiteral("PsqEmpresa"),
                       QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA ORDER BY 1"), 1);
        consultaModelo(32, 3, QStringLiteral("PsqLista"),
                       QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA >= :EMPRESA"), 1);
        // Names five of the six parameters; OUTRO appears in no statement. The line break inside
        // the text is a CR LF pair, and parameter names on both sides of it must be found.
        consultaModelo(33, 3, QStringLiteral("Principal"),
                       QStringLiteral("SELECT 1 X FROM DUAL WHERE :CLIENTE = :EMPRESA OR :DATA_INICIO IS NULL\r\n"
                                      "  OR :LISTA IS NULL OR :INTERNO IS NULL"),
                       0);
        // Stored as "Cliente" while the statement says :CLIENTE, which makes this the case for
        // matching names without regard to case. The default's quotes are SQL quotes, so the
        // column holds ACME without them.
        parametro(3, QStringLiteral("Cliente"), QStringLiteral("Cliente"), QStringLiteral("Caracter"), QStringLiteral("'ACME'"), 150, 1, 1, 0, 31);
        parametro(3, QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), QStringLiteral("Numérico"), QStringLiteral("'2'"), 60, 2, 1, 0, 31);
        parametro(3, QStringLiteral("DATA_INICIO"), QStringLiteral("Início"), QStringLiteral("Data"), QStringLiteral("NULL"), 90, 3, 0, 0, 0);
        // The internal flag keeps this one off the panel. It still has a place in the order, 5, so
        // the visible rows must close up rather than leave a gap.
        parametro(3, QStringLiteral("INTERNO"), QStringLiteral("Interno"), QStringLiteral("Caracter"), QStringLiteral("'X'"), 50, 5, 0, 1, 0);
        // The order number 7 matters beyond sorting: the list control carries it as its Tag, and
        // the lines of the list are stored under that key in clausula_in. Its look-up, query 32,
        // itself needs the value of EMPRESA from the panel.
        parametro(3, QStringLiteral("LISTA"), QStringLiteral("Lista"), QStringLiteral("Lista de Valores"), QStringLiteral("NULL"), 120, 7, 1, 0, 32);
        // A type for which the panel test expects a label and no input control.
        parametro(3, QStringLiteral("OUTRO"), QStringLiteral("Outro"), QStringLiteral("Booleano"), QStringLiteral("NULL"), 80, 8, 0, 0, 0);

        // The content is no report layout. The tests for this type check only that the template is
        // handed to the text editor side, or refused without it.
        modelo(4, QStringLiteral("CONTRATO"), QStringLiteral("D"), 10, QStringLiteral("PK"));
        modelo(5, QStringLiteral("PERIGOSO"), QStringLiteral("R"), 10, layout(QStringLiteral("Dados"), QStringLiteral("X")));
        consultaModelo(51, 5, QStringLiteral("Dados"), QStringLiteral("DELETE FROM TALVO_FIS.EMPRESA"), 0);

        modelo(6, QStringLiteral("EMPRESAS"), QStringLiteral("R"), 10, layout(QStringLiteral("Empresas"), QStringLiteral("RAZAO_SOCIAL")));
        consultaModelo(61, 6, QStringLiteral("Empresas"),
                       QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA\r\n"
                                      " WHERE CODIGO_EMPRESA >= :MINIMO ORDER BY CODIGO_EMPRESA"),
                       0);
        // With the default 2, companies 2 and 12 are printed and company 1 is left out. Typing 12
        // leaves only the last.
        parametro(6, QStringLiteral("MINIMO"), QStringLiteral("Mínimo"), QStringLiteral("Numérico"), QStringLiteral("'2'"), 60, 1, 0, 0, 0);

        // The hooks are static and shared by all windows, so the originals are kept here before
        // being replaced and put back in TearDown.
        pesquisaOriginal = TF_ImprimeDocumento::pesquisa();
        impressaoOriginal = TF_ImprimeDocumento::imprimeRelatorio();
        // Records the call and answers with whatever the test has put in respostaPesquisa. The
        // parameter list may be null, as when a statement needs no values, and then valores stays
        // empty.
        TF_ImprimeDocumento::pesquisa() = [this](const QString& sql, const db::ParamList* v, int r, int c, int o) {
            Pesquisa p{sql, {}, r, c, o};
            if (v)
                for (int i = 0; i < v->Count(); ++i)
                    p.valores << (*v)[i]->Name() + QLatin1Char('=') + (*v)[i]->AsString();
            pesquisas.push_back(p);
            return respostaPesquisa;
        };
        // The report is generated inside the hook, while the window's data sets still exist; once
        // the click handler returns they are gone.
        TF_ImprimeDocumento::imprimeRelatorio() = [this](report::Report& r) { impressos << textos(r.generate()); };
    }

    // The replaced hooks capture this fixture and would dangle in the next test. Clearing both
    // factories also matters for order: the test without a text editor relies on finding none
    // registered.
    void TearDown() override
    {
        TF_ImprimeDocumento::pesquisa() = pesquisaOriginal;
        TF_ImprimeDocumento::imprimeRelatorio() = impressaoOriginal;
        criarEditorTextoModelo = nullptr;
        criarImpressaoDocumento = nullptr;
    }

    // Quotes are doubled in the content only, so description and type must not contain one. The
    // folder number is filled in last and takes the lowest placeholder left, so the content must
    // hold no marker such as %1 either.
    void modelo(int id, const QString& descricao, const QString& tipo, int pasta, const QString& conteudo)
    {
        QString c = conteudo;
        c.replace(QLatin1String("'"), QLatin1String("''"));
        executa(QStringLiteral("INSERT INTO talvo.modelo_documento (id_modelo_documento, descricao, tipo, modelo, "
                               "id_grupo_documento_pasta) VALUES (%1, '%2', '%3', '%4', %5)")
                    .arg(id).arg(descricao, tipo, c).arg(pasta));
    }
    // A search flag of 1 marks a look-up statement and 0 a data set of the report. Quotes in the
    // statement are doubled for the insert, so 'fixo' is stored as written by the caller.
    void consultaModelo(int id, int modelo, const QString& nome, const QString& sql, int pesquisa)
    {
        QString s = sql;
        s.replace(QLatin1String("'"), QLatin1String("''"));
        executa(QStringLiteral("INSERT INTO talvo.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, "
                               "nome, comando_sql, pesquisa) VALUES (%1, %2, '%3', '%4', %5)")
                    .arg(id).arg(modelo).arg(nome, s).arg(pesquisa));
    }
    // The default goes into the insert unquoted: callers pass either a quoted SQL literal such as
    // '2' or the word NULL. A query id of 0 means no look-up and is stored as NULL.
    void parametro(int modelo, const QString& nome, const QString& label, const QString& tipo, const QString& padrao,
                   int tamanho, int ordem, int pesquisa, int interno, int consulta)
    {
        // The counter runs on across tests in the same process, so parameter ids depend on which
        // tests ran before. Tests must find parameters by name and never by id.
        static int id = 100;
        executa(QStringLiteral("INSERT INTO talvo.modelo_documento_parametro (id_modelo_documento_parametro, "
                               "id_modelo_documento, nome, label, tipo, valor_default, tamanho, ordem, pesquisa_descricao, "
                               "parametro_interno, id_modelo_documento_query) VALUES (%1, %2, '%3', '%4', '%5', %6, %7, "
                               "%8, %9, %10, %11)")
                    .arg(++id).arg(modelo).arg(nome, label, tipo, padrao).arg(tamanho).arg(ordem).arg(pesquisa)
                    .arg(interno).arg(consulta ? QString::number(consulta) : QStringLiteral("NULL")));
    }

    // Imitates typing a number and leaving the field by calling the exit handler directly, which
    // needs no focus or visible window. For a refused number the handler throws SilentAbort, which
    // passes through to the test.
    void escolhe(TF_ImprimeDocumento& j, const QString& numero)
    {
        j.edtDocumento->SetText(numero);
        j.edtDocumentoExit(j.edtDocumento);
    }

    // Returns the lines stored under one key, sorted by text, so the result does not depend on the
    // order of insertion.
    QStringList clausula(int chave)
    {
        auto q = consulta(QStringLiteral("SELECT caracter FROM talvo.clausula_in WHERE chave = %1 ORDER BY caracter").arg(chave));
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << q->Fields()[0]->AsString();
        return r;
    }

    // Looks only at direct children of the panel, by exact object name including case. A null
    // result means that the control is absent or of another class, and some tests rely on it to
    // prove removal.
    template <class T>
    T* controle(TF_ImprimeDocumento& j, const QString& nome)
    {
        return j.gbParametros->findChild<T*>(nome, Qt::FindDirectChildrenOnly);
    }

    ui::testing::ScriptedAnswerer respostas;
    std::vector<Pesquisa> pesquisas;
    // What the next search returns as the chosen value. An invalid QVariant, its initial state,
    // stands for a cancelled search.
    QVariant respostaPesquisa;
    // One entry per printed report, so its size also proves that a preview did not print.
    QList<QStringList> impressos;
    std::function<QVariant(const QString&, const db::ParamList*, int, int, int)> pesquisaOriginal;
    std::function<void(report::Report&)> impressaoOriginal;
};

TEST(ConsultaUnica, OnlyOneQueryPasses)
{
    // The cases fix the rule: a semicolon counts only outside literals, quoted names and comments,
    // and there even a trailing one is refused. The text must start as a query, in either case of
    // letters, with WITH or a parenthesis also allowed. An unclosed literal or comment is refused,
    // since its end cannot be known.
    const std::vector<std::pair<const char*, bool>> casos{
        {"SELECT 1 FROM DUAL", true},
        {"  select a FROM t WHERE b = ';'", true},
        {"WITH x AS (SELECT 1 a FROM DUAL) SELECT * FROM x", true},
        {"(SELECT 1 FROM DUAL) UNION (SELECT 2 FROM DUAL)", true},
        {"/* cabeçalho; */ SELECT 1 FROM DUAL -- fim;", true},
        {"SELECT \"a;b\" FROM t", true},
        {"SELECT 1 FROM DUAL; DELETE FROM t", false},
        {"SELECT 1 FROM DUAL;", false},
        {"DELETE FROM t", false},
        {"UPDATE t SET a = 1", false},
        {"BEGIN DELETE FROM t; END;", false},
        {"DROP TABLE t", false},
        {"SELECT 'aberto FROM t", false},
        {"SELECT 1 /* sem fim", false},
        {"", false},
    };
    // The comment in one case holds a non-ASCII letter, so the bytes are decoded as UTF-8
    // explicitly.
    for (const auto& [sql, esperado] : casos)
        EXPECT_EQ(consultaUnica(QString::fromUtf8(sql)), esperado) << sql;
}

TEST_F(ImprimeDocumento, ATemplateWithoutParametersLeavesTheSmallestPanel)
{
    TF_ImprimeDocumento j;
    EXPECT_EQ(j.lblDocumento->Caption(), QStringLiteral("<Nenhum>"));
    escolhe(j, QStringLiteral("1"));
    EXPECT_EQ(j.lblDocumento->Caption(), QStringLiteral("SEM PARAMETROS"));
    // 25 for the panel and 145 for the window are the base sizes. The panel test adds its rows to
    // these same two numbers.
    EXPECT_EQ(j.gbParametros->height(), 25);
    EXPECT_EQ(j.height(), 145);
    EXPECT_TRUE(j.gbParametros->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
}

TEST_F(ImprimeDocumento, TheTemplatesOfAnotherUserStayHidden)
{
    TF_ImprimeDocumento j;
    // The answer has to be queued before the call, because the message is shown and answered while
    // the exit handler runs.
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(escolhe(j, QStringLiteral("2")), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0], ui::dialogMessage(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."),
                                                         ui::mtWarning, {ui::mbOK}));
    EXPECT_EQ(j.lblDocumento->Caption(), QStringLiteral("<Nenhum>"));
    // The search lists the user's own templates only.
    respostaPesquisa = 6;
    j.btnDocumentoClick(j.btnDocumento);
    ASSERT_EQ(pesquisas.size(), 1u);
    // The statement handed to the search is run for real, with an order added. Template 2 missing
    // from the result proves the user filter; with LIKE, the underscore in A_B would match AXB and
    // let it in.
    auto q = consulta(pesquisas[0].sql + QStringLiteral(" ORDER BY 1"));
    QStringList vistos;
    for (; !q->Eof(); q->Next())
        vistos << q->Fields()[0]->AsString();
    EXPECT_EQ(vistos, (QStringList{"1", "3", "4", "5", "6"}));
    EXPECT_EQ(std::tie(pesquisas[0].resultado, pesquisas[0].campo, pesquisas[0].operador), std::make_tuple(1, 1, 2));
    // A number picked in the search loads the template just as a typed one does, caption included.
    EXPECT_EQ(j.edtDocumento->Text(), QStringLiteral("6"));
    EXPECT_EQ(j.lblDocumento->Caption(), QStringLiteral("EMPRESAS"));
}

TEST_F(ImprimeDocumento, ThePanelHasOneRowPerVisibleParameterInOrder)
{
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("3"));
    struct Caso {
        const char* nome;
        QRect area;
    };
    // Rows start at 25 and are 25 apart, with labels 3 lower than their controls. Inputs begin at
    // 104, and the button follows 2 after the input: 104 + 150 + 2 = 256 for Cliente. The list is
    // 50 high, so the next row starts at 150 instead of 125.
    const std::vector<Caso> casos{
        {"lblCliente", {2, 28, 100, 17}},   {"Cliente", {104, 25, 150, 21}},    {"psqCliente", {256, 25, 23, 22}},
        {"lblEMPRESA", {2, 53, 100, 17}},   {"EMPRESA", {104, 50, 60, 21}},     {"psqEMPRESA", {166, 50, 23, 22}},
        {"lblDATA_INICIO", {2, 78, 100, 17}}, {"DATA_INICIO", {104, 75, 90, 21}},
        {"lblLISTA", {2, 103, 100, 17}},    {"LISTA", {104, 100, 120, 50}},     {"psqLISTA", {226, 100, 23, 22}},
        {"lblOUTRO", {2, 153, 100, 17}},
    };
    // Collects the names of all direct children and strikes out the expected ones. What remains
    // must be accounted for too, so an unexpected extra control fails the test.
    QStringList nomes;
    for (QWidget* w : j.gbParametros->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        nomes << w->objectName();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget* w = controle<QWidget>(j, QString::fromLatin1(c.nome));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.area);
        nomes.removeAll(QString::fromLatin1(c.nome));
    }
    // The look-up captions of the two edits; nothing else (no internal parameter, no list caption).
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"lblPsqCliente", "lblPsqEMPRESA"}));
    // 2 to the right of the look-up button: 256 + 23 + 2 = 281, on the same height as the row's
    // label.
    EXPECT_EQ(controle<QLabel>(j, QStringLiteral("lblPsqCliente"))->pos(), QPoint(281, 28));
    EXPECT_EQ(controle<dataaware::TEdit>(j, QStringLiteral("Cliente"))->Text(), QStringLiteral("ACME"));
    EXPECT_EQ(controle<dataaware::TEdit>(j, QStringLiteral("EMPRESA"))->Text(), QStringLiteral("2"));
    // The parameter's order number, which is also the key for its lines in clausula_in.
    EXPECT_EQ(controle<QWidget>(j, QStringLiteral("LISTA"))->property("Tag").toInt(), 7);
    EXPECT_EQ(controle<dataaware::TLabel>(j, QStringLiteral("lblLISTA"))->Caption(), QStringLiteral("Lista"));
    EXPECT_EQ(controle<QWidget>(j, QStringLiteral("LISTA"))->toolTip(), QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
    EXPECT_NE(dynamic_cast<TDateEdit*>(controle<QWidget>(j, QStringLiteral("DATA_INICIO"))), nullptr);
    // Five rows of 25 and the list's further 28.
    EXPECT_EQ(j.gbParametros->height(), 25 + 5 * 25 + 28);
    EXPECT_EQ(j.height(), 145 + 5 * 25 + 28);
}

TEST_F(ImprimeDocumento, TheSameNumberKeepsThePanelAnotherReplacesIt)
{
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("3"));
    auto* cliente = controle<dataaware::TEdit>(j, QStringLiteral("Cliente"));
    cliente->SetText(QStringLiteral("DIGITADO"));
    escolhe(j, QStringLiteral("3"));
    // Comparing the pointers shows that the controls were kept, not rebuilt with the same text. A
    // rebuild would lose what the user typed whenever the number field is left.
    EXPECT_EQ(controle<dataaware::TEdit>(j, QStringLiteral("Cliente")), cliente);
    EXPECT_EQ(cliente->Text(), QStringLiteral("DIGITADO"));

    // Data sets are created by hand here so that the change of template has something to remove.
    // Without this step the null checks below would pass trivially.
    j.CriaDadosModelo(QStringLiteral("D"), 3);
    ASSERT_NE(j.dadosModelo(QStringLiteral("Principal")), nullptr);
    escolhe(j, QStringLiteral("1"));
    EXPECT_EQ(controle<QWidget>(j, QStringLiteral("Cliente")), nullptr);
    EXPECT_EQ(j.dadosModelo(QStringLiteral("Principal")), nullptr);
    EXPECT_EQ(j.findChild<QObject*>(QStringLiteral("RBds_Principal")), nullptr);
    EXPECT_EQ(j.gbParametros->height(), 25);
    EXPECT_EQ(j.height(), 145);
}

TEST_F(ImprimeDocumento, DefaultsAndPanelValuesReachTheStatementsAndTheKeyTable)
{
    // An old line under the list's own key and one under a foreign key: assigning the values must
    // replace the first and leave the second alone.
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, caracter) VALUES (7, 'velho')"));
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, caracter) VALUES (8, 'fica')"));
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("3"));
    // Creates the data sets with the stored defaults only, before any panel value is read. The
    // next checks look at this state, then AtribuiParametros overwrites it.
    j.CriaDadosModelo(QStringLiteral("D"), 3);
    db::Query* q = j.dadosModelo(QStringLiteral("Principal"));
    ASSERT_NE(q, nullptr);
    // The look-up queries are no data sets.
    EXPECT_EQ(j.dadosModelo(QStringLiteral("PsqEmpresa")), nullptr);
    // Names matched without case; the stored type decides the parameter's type.
    EXPECT_EQ(q->ParamByName(QStringLiteral("CLIENTE"))->DataType(), db::ftString);
    EXPECT_EQ(q->ParamByName(QStringLiteral("CLIENTE"))->AsString(), QStringLiteral("ACME"));
    EXPECT_EQ(q->ParamByName(QStringLiteral("EMPRESA"))->DataType(), db::ftFloat);
    EXPECT_EQ(q->ParamByName(QStringLiteral("EMPRESA"))->AsFloat(), 2.0);
    EXPECT_EQ(q->ParamByName(QStringLiteral("DATA_INICIO"))->DataType(), db::ftDateTime);
    // Stays null although the stored default is X, and is still null after the panel values are
    // assigned, because no control supplies a value.
    EXPECT_TRUE(q->ParamByName(QStringLiteral("INTERNO"))->IsNull());

    controle<dataaware::TEdit>(j, QStringLiteral("Cliente"))->SetText(QStringLiteral("O'NEIL"));
    controle<TDateEdit>(j, QStringLiteral("DATA_INICIO"))->SetDate(QDate(2026, 3, 5));
    controle<dataaware::TMemo>(j, QStringLiteral("LISTA"))->SetText(QStringLiteral("a\nb\nc"));
    // Panel values replace the defaults on the existing data sets, leaving them closed. EMPRESA
    // changes from a float to a string here, because an edit supplies text, while the date control
    // still gives a date and time at midnight.
    j.AtribuiParametros(3);
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(q->ParamByName(QStringLiteral("CLIENTE"))->AsString(), QStringLiteral("O'NEIL"));
    EXPECT_EQ(q->ParamByName(QStringLiteral("EMPRESA"))->DataType(), db::ftString);
    EXPECT_EQ(q->ParamByName(QStringLiteral("EMPRESA"))->AsString(), QStringLiteral("2"));
    EXPECT_EQ(q->ParamByName(QStringLiteral("DATA_INICIO"))->AsDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    // The list travels as CR LF lines with one after the last line as well, although it was set
    // with plain line feeds. The key table gets the three lines without line ends.
    EXPECT_EQ(q->ParamByName(QStringLiteral("LISTA"))->AsString(), QStringLiteral("a\r\nb\r\nc\r\n"));
    EXPECT_TRUE(q->ParamByName(QStringLiteral("INTERNO"))->IsNull());
    EXPECT_EQ(clausula(7), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(clausula(8), (QStringList{"fica"}));
    q->Open(); // the values bind as they are
    j.RemoveDadosModelo(3);
    EXPECT_EQ(j.dadosModelo(QStringLiteral("Principal")), nullptr);
}

TEST_F(ImprimeDocumento, LookUpsFillTheDescriptionAndTheList)
{
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("3"));
    auto* empresa = controle<dataaware::TEdit>(j, QStringLiteral("EMPRESA"));
    auto* descricao = controle<dataaware::TLabel>(j, QStringLiteral("lblPsqEMPRESA"));
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Equality on the first column: 2 is not 12; a quote is only text.
    for (const Caso& c : std::vector<Caso>{{"2", "DOIS"}, {"12", "DOZE"}, {"O'X", ""}, {"1", "UM"}}) {
        empresa->SetText(QString::fromUtf8(c.texto));
        j.DescricaoParametroExit(empresa);
        EXPECT_EQ(descricao->Caption(), QString::fromUtf8(c.esperado)) << c.texto;
    }
    // An empty edit clears the caption without running the statement.
    executa(QStringLiteral("UPDATE talvo.modelo_documento_query SET comando_sql = 'SELECT * FROM tabela_que_nao_existe' "
                           "WHERE id_modelo_documento_query = 31"));
    empresa->SetText(QString());
    j.DescricaoParametroExit(empresa);
    EXPECT_EQ(descricao->Caption(), QString());
    // Restored without the ORDER BY it had at first. The search below must receive this shorter
    // text, which shows that the statement is read from the table after the panel was built.
    executa(QStringLiteral("UPDATE talvo.modelo_documento_query SET comando_sql = 'SELECT CODIGO_EMPRESA, RAZAO_SOCIAL "
                           "FROM TALVO_FIS.EMPRESA' WHERE id_modelo_documento_query = 31"));

    respostaPesquisa = 12;
    j.BuscaParametroClick(controle<QWidget>(j, QStringLiteral("psqEMPRESA")));
    ASSERT_EQ(pesquisas.size(), 1u);
    EXPECT_EQ(pesquisas[0].sql, QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA"));
    EXPECT_EQ(std::tie(pesquisas[0].resultado, pesquisas[0].campo, pesquisas[0].operador), std::make_tuple(1, 1, 2));
    // The chosen value goes into the edit and the description is fetched at once, without the user
    // leaving the field.
    EXPECT_EQ(empresa->Text(), QStringLiteral("12"));
    EXPECT_EQ(descricao->Caption(), QStringLiteral("DOZE"));

    // The list's look-up gets the panel's values bound and the lines in the key table.
    auto* lista = controle<dataaware::TMemo>(j, QStringLiteral("LISTA"));
    lista->SetText(QStringLiteral("UM"));
    respostaPesquisa = QStringLiteral("DOZE");
    j.BuscaListaValoresClick(controle<QWidget>(j, QStringLiteral("psqLISTA")));
    ASSERT_EQ(pesquisas.size(), 2u);
    EXPECT_EQ(pesquisas[1].sql,
              QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA >= :EMPRESA"));
    EXPECT_EQ(pesquisas[1].valores, (QStringList{"EMPRESA=12"}));
    EXPECT_EQ(std::tie(pesquisas[1].resultado, pesquisas[1].campo, pesquisas[1].operador), std::make_tuple(1, 2, 3));
    // Only UM, the line present before the search. The lines are stored before the search
    // statement runs, and the chosen DOZE is appended to the list afterwards without going into
    // the table here.
    EXPECT_EQ(clausula(7), (QStringList{"UM"}));
    EXPECT_EQ(lista->Lines().Text(), QStringLiteral("UM\r\nDOZE\r\n"));
    // Cancelled: nothing added.
    respostaPesquisa = QVariant();
    j.BuscaListaValoresClick(controle<QWidget>(j, QStringLiteral("psqLISTA")));
    EXPECT_EQ(lista->Lines().Text(), QStringLiteral("UM\r\nDOZE\r\n"));
}

TEST_F(ImprimeDocumento, AReportTemplatePrintsAndPreviewsItsRows)
{
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("6"));
    // Both buttons share one handler, and the sender decides between printing and preview.
    j.B_VisualizaClick(j.B_Imprime);
    const QStringList esperado{"Titulo=EMPRESAS", "Nome=DOIS", "Nome=DOZE"};
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0], esperado);
    // The data sets last only for the one print or preview and are removed before the handler
    // returns.
    EXPECT_EQ(j.dadosModelo(QStringLiteral("Empresas")), nullptr);

    // The panel is changed without choosing the template again, so the second run has to read the
    // controls afresh.
    controle<dataaware::TEdit>(j, QStringLiteral("MINIMO"))->SetText(QStringLiteral("12"));
    QStringList previa;
    // The script is queued before the click because the preview is modal: it runs while the window
    // is open and must close it, or the click would never return. The report is generated inside
    // it, since its data is gone afterwards.
    respostas.driveModal<framework::TF_Preview>([&](framework::TF_Preview& w) {
        previa = textos(j.CurrentReport->generate());
        w.B_Sair->Click();
    });
    j.B_VisualizaClick(j.B_Visualiza);
    EXPECT_EQ(previa, (QStringList{"Titulo=EMPRESAS", "Nome=DOZE"}));
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(j.dadosModelo(QStringLiteral("Empresas")), nullptr);
}

TEST_F(ImprimeDocumento, MissingTemplatesAndStatementsOtherThanOneQueryAreRefused)
{
    TF_ImprimeDocumento j;
    respostas.answerMessage(ui::IDOK);
    j.B_VisualizaClick(j.B_Visualiza);
    respostas.answerMessage(ui::IDOK);
    // The exit handler is skipped on purpose, so the button's own check has to catch the unknown
    // number. This case and the empty number return normally after the message; the refused
    // statement throws.
    j.edtDocumento->SetText(QStringLiteral("99"));
    j.B_VisualizaClick(j.B_Visualiza);
    escolhe(j, QStringLiteral("5"));
    respostas.answerMessage(ui::IDOK);
    EXPECT_THROW(j.B_VisualizaClick(j.B_Imprime), ui::SilentAbort);
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::boxMessage(QStringLiteral("Informe um modelo antes !!!"), kAdvertencia, ui::MB_ICONWARNING),
                  ui::boxMessage(kProblema, kAdvertencia, ui::MB_ICONERROR),
                  ui::boxMessage(kProblema, kAdvertencia, ui::MB_ICONERROR)}));
    EXPECT_TRUE(impressos.isEmpty());
    // All three companies are still there, so the DELETE was not run before the refusal.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_fis.empresa")).toInt(), 3);
    // Refusing a statement must leave no data set behind, or the next attempt would find a
    // leftover under the same name.
    EXPECT_EQ(j.dadosModelo(QStringLiteral("Dados")), nullptr);
}

TEST_F(ImprimeDocumento, ALookUpOtherThanOneQueryIsRefusedBeforeAnySearch)
{
    // It begins as a valid query and becomes two statements only through the semicolon, so a check
    // of the first word alone would let it pass.
    executa(QStringLiteral("UPDATE talvo.modelo_documento_query SET comando_sql = 'SELECT 1 FROM DUAL; DELETE FROM "
                           "TALVO_FIS.EMPRESA' WHERE id_modelo_documento_query = 31"));
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("3"));
    respostas.answerMessage(ui::IDOK);
    EXPECT_THROW(j.BuscaParametroClick(controle<QWidget>(j, QStringLiteral("psqEMPRESA"))), ui::SilentAbort);
    respostas.answerMessage(ui::IDOK);
    // The edit holds its default 2, so leaving it does reach the statement; with an empty edit the
    // refusal would not be tested.
    EXPECT_THROW(j.DescricaoParametroExit(controle<QWidget>(j, QStringLiteral("EMPRESA"))), ui::SilentAbort);
    EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{ui::boxMessage(kProblema, kAdvertencia, ui::MB_ICONERROR),
                                                              ui::boxMessage(kProblema, kAdvertencia, ui::MB_ICONERROR)}));
    EXPECT_TRUE(pesquisas.empty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_fis.empresa")).toInt(), 3);
}

TEST_F(ImprimeDocumento, WordProcessorTemplatesGoToTheMergeSide)
{
    QStringList chamadas;
    // Set before the window is created and cleared again in TearDown. Each call of the factory
    // hands over a new recorder, all writing to the same list.
    criarEditorTextoModelo = [&] { return std::unique_ptr<EditorTextoModelo>(std::make_unique<EditorGravado>(&chamadas)); };
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("4"));
    j.B_VisualizaClick(j.B_Visualiza);
    j.B_VisualizaClick(j.B_Imprime);
    // Moving on to a report template is what releases the text editor. The list is compared while
    // the window still exists, so the release cannot come from its destructor.
    escolhe(j, QStringLiteral("1"));
    EXPECT_EQ(chamadas, (QStringList{"visualiza 4 B_Visualiza", "imprime 4 B_Imprime", "libera"}));
}

TEST_F(ImprimeDocumento, WithoutTheMergeSideAWordTemplateIsRefused)
{
    TF_ImprimeDocumento j;
    escolhe(j, QStringLiteral("4"));
    respostas.answerMessage(ui::mrOk);
    // The window shows a warning and returns; unlike a refused statement, this does not throw
    // SilentAbort.
    j.B_VisualizaClick(j.B_Visualiza);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage(QStringLiteral("Impressão de documentos de texto não disponível nesta estação."),
                                ui::mtWarning, {ui::mbOK}));
}

TEST_F(ImprimeDocumento, TheRegisteredPrinterFillsThePanelFromTheGivenValues)
{
    registrarImpressaoDocumento();
    ASSERT_TRUE(criarImpressaoDocumento);
    {
        std::unique_ptr<ImpressaoDocumento> impressao = criarImpressaoDocumento();
        ASSERT_NE(F_ImprimeDocumento, nullptr);
        // The factory's result is the window itself seen through its interface. The cast is needed
        // to compare both as the same base type, since the base's address may differ from that of
        // the whole object.
        EXPECT_EQ(static_cast<ImpressaoDocumento*>(F_ImprimeDocumento), impressao.get());
        // A name without a control is ignored.
        impressao->ImprimeDocumentoSemTela(6, {{QStringLiteral("minimo"), QStringLiteral("12")},
                                               {QStringLiteral("NENHUM"), QStringLiteral("x")}});
    }
    // Destroying the window through the interface resets the global pointer, so callers cannot
    // reach a window that no longer exists.
    EXPECT_EQ(F_ImprimeDocumento, nullptr);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0], (QStringList{"Titulo=EMPRESAS", "Nome=DOZE"}));

    // The preview entry previews whatever the sender, and the date and list controls take their values.
    TF_ImprimeDocumento j;
    db::ParamList valores;
    valores.CreateParam(db::ftDateTime, QStringLiteral("DATA_INICIO"), db::ptInput)
        ->SetAsDateTime(QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
    // Two lines without a closing line end. The statement receives them with one added,
    // "5\r\n7\r\n", and the key table gets two rows.
    valores.CreateParam(db::ftString, QStringLiteral("LISTA"), db::ptInput)->SetAsString(QStringLiteral("5\r\n7"));
    respostas.driveModal<framework::TF_Preview>([&](framework::TF_Preview& w) {
        // Closing comes first, but the modal call returns only after this script, so the data set
        // can still be checked here.
        w.B_Sair->Click();
        db::Query* q = j.dadosModelo(QStringLiteral("Principal"));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->ParamByName(QStringLiteral("DATA_INICIO"))->AsDateTime(), QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
        EXPECT_EQ(q->ParamByName(QStringLiteral("LISTA"))->AsString(), QStringLiteral("5\r\n7\r\n"));
    });
    // The print button is passed as sender on purpose: the method itself, not the sender, makes
    // this a preview, and the print count stays at one.
    j.VisualizaDocumentoSemTela(3, valores, j.B_Imprime);
    EXPECT_EQ(clausula(7), (QStringList{"5", "7"}));
    EXPECT_TRUE(impressos.size() == 1);
}

// The demo's commitment term: a parameter of each type over the demo loads.
TEST(ImprimeDocumentoDemo, TheCommitmentTermPrintsTheChosenLoadsOfTheCompany)
{
    database::registerPackages();
    plsql::install();
    const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_modelos_demo.db");
    // A file left by an earlier run would already hold the schema and the demo rows, so the test
    // starts from an empty database.
    QFile::remove(path);
    db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=DEMO");
    banco.Open();
    database::applySchema(banco.connection());
    database::applyDemoData(banco.connection());
    ui::testing::ScriptedAnswerer respostas;
    QStringList impresso;
    // This test does not use the fixture, so it has to save the static hook itself and restore it
    // at the end.
    const auto original = TF_ImprimeDocumento::imprimeRelatorio();
    TF_ImprimeDocumento::imprimeRelatorio() = [&](report::Report& r) {
        // Drops the fixed labels, the text of the term and the plate and driver entries, leaving
        // the values that depend on the parameters and the chosen loads.
        for (const QString& t : textos(r.generate()))
            if (!t.startsWith(QLatin1String("Rotulo")) && !t.startsWith(QLatin1String("Compromisso")) &&
                !t.startsWith(QLatin1String("Placa")) && !t.startsWith(QLatin1String("Motorista")))
                impresso << t;
    };
    {
        // The inner block ends the window's life before the hook is restored and well before the
        // database it reads from is closed.
        TF_ImprimeDocumento j;
        db::ParamList valores;
        valores.CreateParam(db::ftDateTime, QStringLiteral("DATA_TERMO"), db::ptInput)
            ->SetAsDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        // Load 3 belongs to company 2: left out.
        valores.CreateParam(db::ftString, QStringLiteral("SEQUENCIAL_ROMANEIO"), db::ptInput)
            ->SetAsString(QStringLiteral("1\r\n3\r\n2"));
        // The reverse of the preview case: the preview button is the sender, yet the method
        // prints.
        j.ImprimeDocumentoSemTela(11410, valores, j.B_Visualiza);
        EXPECT_EQ(j.lblDocumento->Caption(), QStringLiteral("TERMO DE COMPROMISSO DE CARGA"));
        // USUARIO gets no row on the panel and no value from the caller.
        EXPECT_EQ(j.gbParametros->findChild<dataaware::TLabel*>(QStringLiteral("lblUSUARIO")), nullptr);
    }
    TF_ImprimeDocumento::imprimeRelatorio() = original;
    // Of the loads 1, 3 and 2 given, 1 and 2 remain, in ascending order rather than in the order
    // of the list. The date prints as day, month and year.
    EXPECT_EQ(impresso, (QStringList{"Empresa=FRIGORIFICO SERRA AZUL LTDA", "Responsavel=ENCARREGADO DA EXPEDICAO",
                                     "DataTermo=05/03/2026", "Romaneio=1", "Romaneio=2"}));
}

} // namespace
