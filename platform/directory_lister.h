#pragma once

#include <string>

#include "platform/directory_listing.h"

// Lists a directory for the search bar's directory list. The system's lister
// (platform/system_services.h) calls ListDirectory; tests give a lister of their own.
class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    // directory is CP932.
    virtual DirectoryListing List(const std::string& directory) const = 0;
};
