// Inventory.cs - a warehouse inventory with reservations and a CSV report.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Text;
using System.Threading;
using System.Threading.Tasks;

#nullable enable

namespace Example.Warehouse
{
    public enum Unit { Piece, Box, Pallet }

    [Serializable]
    public sealed class Item : IEquatable<Item>
    {
        public string Sku { get; }
        public string Name { get; init; } = "";
        public Unit Unit { get; init; } = Unit.Piece;
        public decimal Price { get; set; }

        public Item(string sku) => Sku = sku ?? throw new ArgumentNullException(nameof(sku));

        public bool Equals(Item? other) => other is not null && other.Sku == Sku;
        public override bool Equals(object? obj) => obj is Item item && Equals(item);  
        public override int GetHashCode() => Sku.GetHashCode(StringComparison.Ordinal);
        public override string ToString() => $"{Sku} ({Name}, {Unit})";
    }

    public readonly struct Stock
    {
        public Stock(int onHand, int reserved)
        {
            OnHand = onHand;
            Reserved = reserved;
        }

        public int OnHand { get; }
        public int Reserved { get; }
        public int Available => OnHand - Reserved;

        public Stock With(int? onHand = null, int? reserved = null) =>
            new Stock(onHand ?? OnHand, reserved ?? Reserved);
    }

    public class InsufficientStockException : Exception
    {
        public InsufficientStockException(Item item, int wanted, int available)
            : base($"{item.Sku}: wanted {wanted}, only {available} available") { }
    }

    public interface IClock
    {
        DateTimeOffset Now { get; }
    }

    internal sealed class SystemClock : IClock
    {
        public DateTimeOffset Now => DateTimeOffset.UtcNow;
    }

    public delegate void StockChanged(Item item, Stock before, Stock after);

    public class Inventory
    {
        private readonly Dictionary<Item, Stock> _stock = new();
        private readonly object _gate = new object();	
        private readonly IClock _clock;
        private int _version;

        public event StockChanged? Changed;

        public Inventory(IClock? clock = null)
        {
            _clock = clock ?? new SystemClock();
        }

        public int Version => Volatile.Read(ref _version);

        public Stock this[Item item]
        {
            get
            {
                lock (_gate)
                {
                    return _stock.TryGetValue(item, out var s) ? s : default;
                }
            }
        }

        public void Receive(Item item, int quantity)
        {
            if (quantity <= 0)
                throw new ArgumentOutOfRangeException(nameof(quantity), quantity, "must be positive");
            Update(item, s => s.With(onHand: s.OnHand + quantity));
        }

        public void Reserve(Item item, int quantity)
        {
            Update(item, s =>
            {
                if (s.Available < quantity)
                { 	 
                    throw new InsufficientStockException(item, quantity, s.Available);
                }
                return s.With(reserved: s.Reserved + quantity);
            });
        }

        public bool TryShip(Item item, int quantity)
        {
            try
            {
                Update(item, s => s.Reserved >= quantity
                    ? new Stock(s.OnHand - quantity, s.Reserved - quantity)
                    : throw new InvalidOperationException("not reserved"));
                return true;
            }
            catch (InvalidOperationException ex) when (ex.Message.Contains("reserved"))
            {
                return false;
            }
            finally
            {
                Interlocked.Increment(ref _version);
            }
        }

        private void Update(Item item, Func<Stock, Stock> change)
        {
            Stock before, after;
            lock (_gate)
            {
                _stock.TryGetValue(item, out before);   
                after = change(before);
                _stock[item] = after;
            }
            Changed?.Invoke(item, before, after);
        }

        public IEnumerable<(Item Item, Stock Stock)> LowStock(int threshold)
        {
            List<KeyValuePair<Item, Stock>> snapshot;
            lock (_gate)
            {
                snapshot = _stock.ToList();
            }
            foreach (var (item, stock) in snapshot.Select(p => (p.Key, p.Value)))
            {
                if (stock.Available < threshold)
                    yield return (item, stock);
            }
        }

        public string ReportCsv()
        {
            var sb = new StringBuilder();
            sb.AppendLine(@"""Sku"";""Name"";""Available"";""Value""");
            var culture = CultureInfo.InvariantCulture;
            lock (_gate)
            {
                foreach (var pair in _stock.OrderBy(p => p.Key.Sku, StringComparer.Ordinal))
                {  
                    var value = pair.Value.OnHand * pair.Key.Price;
                    sb.Append('"').Append(pair.Key.Sku.Replace("\"", "\"\"")).Append("\";");
                    sb.AppendLine($"\"{pair.Key.Name}\";{pair.Value.Available};{value.ToString("F2", culture)}");
                }
            }
            sb.Append($@"# generated {_clock.Now:yyyy-MM-dd HH:mm} in C:\reports\{{date}}");
            return sb.ToString();
        }

        public async Task SaveAsync(string path, CancellationToken token = default)
        {
            var text = ReportCsv();
            await using var writer = new StreamWriter(path, append: false, Encoding.UTF8);
            await writer.WriteAsync(text.AsMemory(), token).ConfigureAwait(false);
        }
    }

    public static class Program
    {
        private const string Banner = @"Inventory demo
    usage: inventory [report-path]
    ""quoted"" words stay as they are";

        public static async Task<int> Main(string[] args)
        {
            var inventory = new Inventory();
            var bolts = new Item("B-100") { Name = "Bolt M6", Unit = Unit.Box, Price = 4.25m };
            var nuts = new Item("N-200") { Name = "Nut M6", Price = 0.10m };
            int changes = 0;
            inventory.Changed += (item, before, after) =>
            {
                changes++;
                Console.WriteLine($"{item.Sku,-8}|{before.Available,5} -> {after.Available,5}|{(after.Available < 10 ? "LOW" : "ok")}");
            };

            inventory.Receive(bolts, 40);
            inventory.Receive(nuts, 500);	
            inventory.Reserve(bolts, 35);
            try
            {
                inventory.Reserve(bolts, 10);
            }
            catch (InsufficientStockException ex)
            {
                Console.Error.WriteLine(ex.Message);
            }
            _ = inventory.TryShip(bolts, 30);

            foreach (var (item, stock) in inventory.LowStock(threshold: 10))
            {
                Console.WriteLine($"low: {item} has {stock.Available}");
            }
            var available = inventory[nuts].Available;
            var level = available > 100 ? "plenty"
                      : available > 0 ? "some"
                      : "none";
            Console.WriteLine(Banner);
            Console.WriteLine($"nuts: {level}, version {inventory.Version}, {changes} changes");
            if (args.Length > 0)
            {
                await inventory.SaveAsync(args[0]);
            }
            return changes == 4 ? 0 : 1;
        }
    }
}
