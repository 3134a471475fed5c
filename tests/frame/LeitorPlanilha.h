#pragma once
// Readers of the two spreadsheet files the grid export writes, independent of the
// writer: the XLSX through "unzip" and the sheet XML, the XLS through its compound
// file (allocation table, its extension, directory) and BIFF records.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QVariant>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace talvo::frame::test {

// "A1" -> value: text, number (double) or true/false; plus the number format id of
// each cell that has one.
struct Celulas {
    QString aba;
    std::map<QString, QVariant> valores;
    std::map<QString, int> estilos;
};

inline QString referencia(int linha, int coluna)
{
    QString letras;
    for (int c = coluna + 1; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar('A' + (c - 1) % 26));
    return letras + QString::number(linha + 1);
}

inline bool temUnzip() { return !QStandardPaths::findExecutable("unzip").isEmpty(); }

inline QByteArray membroZip(const QString& arquivo, const QString& membro)
{
    QProcess p;
    p.start("unzip", {"-p", arquivo, membro});
    p.waitForFinished();
    EXPECT_EQ(p.exitCode(), 0) << "unzip " << membro.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

inline Celulas leXlsx(const QString& arquivo)
{
    Celulas r;
    std::vector<QString> compartilhados;
    {
        QXmlStreamReader xml(membroZip(arquivo, "xl/sharedStrings.xml"));
        QString atual;
        bool dentro = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si") {
                dentro = true;
                atual.clear();
            } else if (xml.isStartElement() && xml.name() == u"t" && dentro)
                atual += xml.readElementText();
            else if (xml.isEndElement() && xml.name() == u"si") {
                compartilhados.push_back(atual);
                dentro = false;
            }
        }
    }
    {
        QXmlStreamReader xml(membroZip(arquivo, "xl/workbook.xml"));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
                r.aba = xml.attributes().value("name").toString();
    }
    QXmlStreamReader xml(membroZip(arquivo, "xl/worksheets/sheet1.xml"));
    QString ref, tipo;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c") {
            ref = xml.attributes().value("r").toString();
            tipo = xml.attributes().value("t").toString();
            if (xml.attributes().hasAttribute("s"))
                r.estilos[ref] = xml.attributes().value("s").toInt();
        } else if (xml.isStartElement() && xml.name() == u"v") {
            const QString v = xml.readElementText();
            if (tipo == "s")
                r.valores[ref] = compartilhados.at(v.toInt());
            else if (tipo == "b")
                r.valores[ref] = v == "1";
            else
                r.valores[ref] = v.toDouble();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return r;
}

// ------------------------------------------------------------------ XLS

inline quint16 le16(const QByteArray& b, qsizetype i)
{
    return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8);
}
inline quint32 le32(const QByteArray& b, qsizetype i) { return le16(b, i) | quint32(le16(b, i + 2)) << 16; }

struct Xls {
    QByteArray fluxo;         // the Workbook stream
    std::vector<QString> sst; // shared strings
    Celulas celulas;
    bool usouExtensaoFat = false;
};

inline Xls leXls(const QByteArray& arq)
{
    Xls x;
    EXPECT_EQ(arq.left(8), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_EQ(le16(arq, 0x1E), 9); // 512-byte sectors
    EXPECT_EQ(arq.size() % 512, 0);
    const quint32 fimCadeia = 0xFFFFFFFE;
    auto setor = [&](quint32 s) { return arq.mid(512 + qsizetype(s) * 512, 512); };

    std::vector<quint32> setoresFat;
    const quint32 nFat = le32(arq, 0x2C);
    for (quint32 i = 0; i < nFat && i < 109; ++i)
        setoresFat.push_back(le32(arq, 0x4C + 4 * i));
    for (quint32 d = le32(arq, 0x44), n = 0; d != fimCadeia && n < le32(arq, 0x48); ++n) {
        x.usouExtensaoFat = true;
        const QByteArray s = setor(d);
        for (int i = 0; i < 127 && setoresFat.size() < nFat; ++i)
            setoresFat.push_back(le32(s, 4 * i));
        d = le32(s, 508);
    }
    EXPECT_EQ(setoresFat.size(), nFat);
    std::vector<quint32> fat;
    for (quint32 s : setoresFat) {
        const QByteArray b = setor(s);
        for (int i = 0; i < 128; ++i)
            fat.push_back(le32(b, 4 * i));
    }
    auto cadeia = [&](quint32 inicio) {
        QByteArray dados;
        for (quint32 s = inicio, passos = 0; s != fimCadeia; s = fat.at(s)) {
            if (++passos > fat.size()) {
                ADD_FAILURE() << "loop in the allocation table";
                break;
            }
            dados += setor(s);
        }
        return dados;
    };
    const QByteArray dir = cadeia(le32(arq, 0x30));
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        const int bytesNome = le16(dir, e + 0x40);
        if (bytesNome < 2)
            continue;
        QString nome;
        for (int i = 0; i + 2 < bytesNome; i += 2)
            nome += QChar(le16(dir, e + i));
        if (nome == "Workbook")
            x.fluxo = cadeia(le32(dir, e + 0x74)).left(le32(dir, e + 0x78));
    }
    if (x.fluxo.isEmpty()) {
        ADD_FAILURE() << "no Workbook stream";
        return x;
    }

    // Records; the SST with its CONTINUE records read as one list of pieces.
    const QByteArray& f = x.fluxo;
    std::vector<QByteArray> pedacosSst;
    quint32 unicos = 0;
    bool lendoSst = false;
    auto decodificaSst = [&] {
        std::size_t peca = 0;
        qsizetype pos = 0;
        auto byte = [&]() -> quint8 {
            while (pos >= pedacosSst.at(peca).size()) {
                ++peca;
                pos = 0;
            }
            return quint8(pedacosSst[peca][pos++]);
        };
        for (quint32 s = 0; s < unicos; ++s) {
            const int cch = byte() | byte() << 8;
            bool largo = byte() & 1;
            QString t;
            for (int c = 0; c < cch; ++c) {
                if (pos >= pedacosSst[peca].size()) {
                    // The characters go on in the next piece, behind a new option byte.
                    ++peca;
                    pos = 0;
                    largo = byte() & 1;
                }
                t += largo ? QChar(byte() | byte() << 8) : QChar(byte());
            }
            x.sst.push_back(t);
        }
    };
    quint32 posFolha = 0;
    std::vector<std::pair<quint32, quint16>> extsst;
    int porBalde = 0;
    for (qsizetype p = 0; p + 4 <= f.size();) {
        const quint16 tipo = le16(f, p), tam = le16(f, p + 2);
        const QByteArray corpo = f.mid(p + 4, tam);
        EXPECT_LE(tam, 8224);
        p += 4 + tam;
        if (lendoSst && tipo == 0x003C) {
            pedacosSst.push_back(corpo);
            continue;
        }
        if (lendoSst) {
            decodificaSst();
            lendoSst = false;
        }
        const QString ref = tam >= 4 ? referencia(le16(corpo, 0), le16(corpo, 2)) : QString();
        switch (tipo) {
        case 0x00FC:
            lendoSst = true;
            unicos = le32(corpo, 4);
            pedacosSst.push_back(corpo.mid(8));
            break;
        case 0x0085: {
            posFolha = le32(corpo, 0);
            const int n = quint8(corpo[6]);
            for (int i = 0; i < n; ++i)
                x.celulas.aba += quint8(corpo[7]) ? QChar(le16(corpo, 8 + 2 * i)) : QChar(quint8(corpo[8 + i]));
            break;
        }
        case 0x00FF:
            porBalde = le16(corpo, 0);
            for (qsizetype i = 2; i + 8 <= corpo.size(); i += 8)
                extsst.push_back({le32(corpo, i), le16(corpo, i + 4)});
            break;
        case 0x00FD:
            x.celulas.valores[ref] = x.sst.at(le32(corpo, 6));
            x.celulas.estilos[ref] = le16(corpo, 4);
            break;
        case 0x0203: {
            const quint64 bits = le32(corpo, 6) | quint64(le32(corpo, 10)) << 32;
            double v;
            std::memcpy(&v, &bits, 8);
            x.celulas.valores[ref] = v;
            x.celulas.estilos[ref] = le16(corpo, 4);
            break;
        }
        case 0x0205:
            x.celulas.valores[ref] = corpo[6] != 0;
            break;
        }
    }
    // The sheet's position in the globals points at a worksheet BOF.
    EXPECT_EQ(le16(f, posFolha), 0x0809);
    EXPECT_EQ(le16(f, posFolha + 6), 0x0010);
    // Each EXTSST entry points at the start of its string.
    for (std::size_t b = 0; b < extsst.size(); ++b) {
        const auto [ib, cb] = extsst[b];
        EXPECT_EQ(le16(f, ib), x.sst.at(b * std::size_t(porBalde)).size()) << "bucket " << b;
        const quint16 registro = le16(f, ib - cb);
        EXPECT_TRUE(registro == 0x00FC || registro == 0x003C) << "bucket " << b;
    }
    return x;
}

} // namespace talvo::frame::test
