/*
 * Lists the installed font families once each, by stripping a trailing bracketed foundry tag and
 * dropping repeats, sorted without regard to case.
 */
#include "ui/FontFamilies.h"
#include <QFontDatabase>
#include <QRegularExpression>

QString WithoutFoundry(const QString& family) {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QString plain = family;
    plain.remove(foundry);
    // A name that is nothing but a tag keeps its tag rather than becoming empty.
    return plain.isEmpty() ? family : plain;
}

QStringList FontFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        const QString plain = WithoutFoundry(family);
        if (!families.contains(plain)) families.append(plain);
    }
    families.sort(Qt::CaseInsensitive);
    return families;
}
