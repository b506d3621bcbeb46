#include "help/helppages.h"

#include <QtGlobal>
#include <cstring>

const HelpPageForm* FindHelpPage(const char* name)
{
    for (const std::span<const HelpPageForm> rows : {MainScreenHelpPages(), LoadHelpPages(), DefinitionPages()})
        for (const HelpPageForm& form : rows)
            if (std::strcmp(form.name, name) == 0) return &form;
    return nullptr;
}

const HelpPageForm& HelpPageNamed(const char* name)
{
    const HelpPageForm* form = FindHelpPage(name);
    if (!form) qFatal("No help page is named %s", name);
    return *form;
}
