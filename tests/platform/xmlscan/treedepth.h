/*
 * Finds the depth of the deepest element by keeping the nodes still to visit in a vector, so deep
 * nesting cannot exhaust the call stack.
 */
#pragma once
//------------------------------------------------------------------------------
//  tests/platform/xmlscan/treedepth.h
//
//  The element depth of a parsed document, walked without recursion.
//------------------------------------------------------------------------------
#include <algorithm>
#include <tinyxml.h>
#include <utility>
#include <vector>

inline int
TreeDepth(const TiXmlDocument& doc)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = { { &doc, 0 } };
    while (!open.empty())
    {
        auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
        {
            // Text and comments add no level. The document itself is 0, so a root with one empty
            // child gives 2.
            if (child->ToElement())
            {
                open.push_back({ child, depth + 1 });
            }
        }
    }
    return deepest;
}
