/*
 * Numbers the heap kinds, which index the Heaps table.
 */
#pragma once
//------------------------------------------------------------------------------
//  Memory::HeapType
//
//  The heap kinds every allocation names.
//------------------------------------------------------------------------------
namespace Memory
{
enum HeapType
{
    DefaultHeap = 0,
    ObjectHeap,
    ObjectArrayHeap,
    ResourceHeap,
    ScratchHeap,
    StringDataHeap,
    StreamDataHeap,
    PhysicsHeap,
    AppHeap,
    NetworkHeap,
    // The jump leaves 10 without a name, though SetupHeaps fills that entry too; NumHeapTypes
    // becomes 13.
    Xbox360GraphicsHeap = 11,
    Xbox360AudioHeap,

    NumHeapTypes,
};
} // namespace Memory
