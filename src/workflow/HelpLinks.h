#pragma once
#include <QUrl>

// Where "Help", "Submit Question or Bug" and "Home page" lead: the program's
// own HTML help in the data folder, a new mail to the support address with
// the product name as subject, the home page.
class HelpLinks {
public:
    static const QString kSupportAddress;
    static const QString kHomePage;

    static QUrl Help();
    static QUrl Contact();
    static QUrl HomePage();
};
